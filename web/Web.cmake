# The build for phone browsers with emscripten (`make web`): the same libraries as the
# desktop build, linked against SDL2 and Bullet built for WebAssembly by
# scripts/web-deps.sh, into a page with the content packed beside it.

set(POTION_WEB_DEPS "${CMAKE_BINARY_DIR}/deps" CACHE PATH
    "SDL2, Bullet and the header-only libraries, as scripts/web-deps.sh lays them out")
if(NOT EXISTS "${POTION_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "no SDL2 in ${POTION_WEB_DEPS}: run scripts/web-deps.sh first")
endif()

# The libraries are compiled in batches of files: each heavy header is parsed once a batch,
# which more than halves the build's processor time on the small machines CI runs on. A
# helper in an anonymous namespace must then have a name of its own within its library.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
# -O2 rather than CMake's -O3: about as fast, and a smaller download.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_link_options($<$<CONFIG:Release>:-O2>)
# Exceptions are part of the game's error handling: on at compile and link time.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 13 has coroutines only as <experimental/coroutine>: the shim maps them into std.
# clang 14 then warns that the experimental names will go: they are the only ones here.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/include")
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(potion_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARGV1}")
  if(ARGC GREATER 2)
    list(SUBLIST ARGV 2 -1 libraries)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libraries}")
  endif()
endfunction()

set(lib "${POTION_WEB_DEPS}/lib")
potion_web_library(nlohmann_json::nlohmann_json "${POTION_WEB_DEPS}/include")
potion_web_library(glm::glm "${POTION_WEB_DEPS}/include")
potion_web_library(potion_bullet "${POTION_WEB_DEPS}/include/bullet"
                   "${lib}/libBulletDynamics.a" "${lib}/libBulletCollision.a"
                   "${lib}/libLinearMath.a")
potion_web_library(SDL2::SDL2 "${POTION_WEB_DEPS}/include/SDL2" "${lib}/libSDL2.a")
# emcc puts the headers of its own SDL on the system include path: ours must come first.
set_target_properties(SDL2::SDL2 PROPERTIES SYSTEM FALSE)

# The page reads both from its packed file system.
set(POTION_CONTENT_PATH "/content")
set(POTION_FONT_PATH "/fonts/DejaVuSans.ttf")

# Makes `target` the page: index.html with its .js, .wasm and .data (the content and the
# font) in the build folder, and beside it what installs it on a phone and plays it offline:
# the web manifest, its icons and the service worker, all stamped with the build
# (Stamp.cmake).
function(potion_web_page target)
  set(web "${CMAKE_SOURCE_DIR}/web")
  set(installing sw.js manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png
      Stamp.cmake)
  list(TRANSFORM installing PREPEND "${web}/")
  # SDL's audio for the browser calls these from its own JavaScript, which the linker does
  # not read. In a response file: CMake's quoting for Ninja mangles the dollar signs.
  file(WRITE "${CMAKE_BINARY_DIR}/sdl-audio.rsp"
       "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                        LINK_DEPENDS "${web}/shell.html;${web}/pre.js;${web}/library.js;${installing}")
  target_link_options(${target} PRIVATE
    "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=64MB"
    "SHELL:-s USE_SDL=0" "SHELL:-s ENVIRONMENT=web" "SHELL:-s MINIFY_HTML=0" "SHELL:-s FORCE_FILESYSTEM=1"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall']"
    "SHELL:-s EXPORTED_FUNCTIONS=['_main','_potion_culture_compare_texts']"
    "@${CMAKE_BINARY_DIR}/sdl-audio.rsp"
    "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--js-library ${web}/library.js" -lidbfs.js
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${POTION_FONT_FILE}@${POTION_FONT_PATH}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DWEB=${web} -DBUILD=${CMAKE_BINARY_DIR} -P ${web}/Stamp.cmake
    VERBATIM)
endfunction()
