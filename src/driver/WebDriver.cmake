# The driver as a WebAssembly module for node: the resources and the ICU data are packed into
# its virtual file system, and scripts/web/run-driver.mjs hands it a script from the disk.
set(DISHFOLIO_ICU_DATA ${DISHFOLIO_WEB_DEPS}/share/icu/icudt72l.dat)
target_link_options(dishfolio-driver PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createDriver -sENVIRONMENT=node -sINVOKE_RUN=0 -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_RUNTIME_METHODS=FS,callMain
  "SHELL:--preload-file ${DISHFOLIO_SHARE}@/dishfolio"
  "SHELL:--preload-file ${DISHFOLIO_ICU_DATA}@/icu/icudt72l.dat")
set_property(TARGET dishfolio-driver APPEND PROPERTY LINK_DEPENDS ${DISHFOLIO_ICU_DATA}
  ${DISHFOLIO_RESOURCE_COPIES})
