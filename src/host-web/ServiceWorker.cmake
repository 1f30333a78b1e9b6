# Writes SITE/sw.js from TEMPLATE: the list of every file of the site and a hash of their
# contents, so each build with other contents is a new cache. Rewritten only when it changes.
#   cmake -DSITE=dir -DTEMPLATE=sw.js.in -P ServiceWorker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(SITE_FILES "'./'")
set(contents "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  string(APPEND SITE_FILES ", '${file}'")
endforeach()
string(SHA256 SITE_HASH "${contents}")
string(SUBSTRING ${SITE_HASH} 0 16 SITE_HASH)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
