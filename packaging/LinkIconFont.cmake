# Run by `cmake --install`: the installed resources' icon font is a link to the system's file
# (DISHFOLIO_ICON_FONT), not a copy of it; relative when both lie under the prefix, as in a
# distribution's package.
set(link_dir "${CMAKE_INSTALL_PREFIX}/${DISHFOLIO_RESOURCE_DIR}")
string(FIND "${DISHFOLIO_ICON_FONT}" "${CMAKE_INSTALL_PREFIX}/" at)
if(at EQUAL 0)
  file(RELATIVE_PATH target "${link_dir}" "${DISHFOLIO_ICON_FONT}")
else()
  set(target "${DISHFOLIO_ICON_FONT}")
endif()
set(link "$ENV{DESTDIR}${link_dir}/FontAwesome.otf")
message(STATUS "Installing: ${link} -> ${target}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${link_dir}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
