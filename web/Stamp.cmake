# Run once the page is linked (`cmake -DWEB=... -DBUILD=... -P Stamp.cmake`): puts the
# manifest and icons beside the page and stamps the build. The stamp is a hash of every file
# of the build; it is written into the page (where the page and its test read which build
# runs) and into the service worker, which names its cache by it, so that a new build is a
# new worker and replaces the old one on the next visit.
set(copied manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png)
foreach(name IN LISTS copied)
  file(COPY_FILE "${WEB}/${name}" "${BUILD}/${name}" ONLY_IF_DIFFERENT)
endforeach()

set(hashes "")
foreach(file IN ITEMS "${BUILD}/index.html" "${BUILD}/index.js" "${BUILD}/index.wasm"
                      "${BUILD}/index.data" "${WEB}/sw.js" LISTS copied)
  if(NOT IS_ABSOLUTE "${file}")
    set(file "${BUILD}/${file}")
  endif()
  file(SHA256 "${file}" hash)
  string(APPEND hashes "${hash}\n")
endforeach()
string(SHA256 stamp "${hashes}")
string(SUBSTRING "${stamp}" 0 16 stamp)

function(stamp_into source target)
  file(READ "${source}" text)
  string(FIND "${text}" "@POTION_BUILD@" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${source} has no @POTION_BUILD@ to stamp")
  endif()
  string(REPLACE "@POTION_BUILD@" "${stamp}" text "${text}")
  file(WRITE "${target}" "${text}")
endfunction()
stamp_into("${BUILD}/index.html" "${BUILD}/index.html")
stamp_into("${WEB}/sw.js" "${BUILD}/sw.js")
message(STATUS "web build ${stamp}")
