# Writes SITE/sw.js from TEMPLATE: every file of the site with the SHA-256 of its contents, which
# the worker checks what it caches against, and a cache name made from them all, so each build
# with other contents is a set of its own. Rewritten only when it changes.
#   cmake -DSITE=dir -DTEMPLATE=sw.js.in -P ServiceWorker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
file(SHA256 ${SITE}/index.html index_hash)
set(SITE_FILES "\n  './': '${index_hash}'")
# The worker's own code is part of the set: a build that changes only it is a new set too.
file(SHA256 ${TEMPLATE} contents)
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  string(APPEND SITE_FILES ",\n  '${file}': '${hash}'")
endforeach()
string(APPEND SITE_FILES ",\n")
string(SHA256 SITE_HASH "${contents}")
string(SUBSTRING ${SITE_HASH} 0 16 SITE_HASH)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
