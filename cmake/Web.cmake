# The browser build (emcmake cmake ...): the engine, the game and the web backend compiled to WebAssembly.
# The page is build-web/index.html plus index.js, index.wasm and index.data (the packed assets, fetched by
# the page itself and unpacked by assets.js; the code does not depend on them).
# Debian's Emscripten has no SDL ports here, so the SDL and headless backends and the command-line
# driver stay out of this build; src/main_web.cpp starts the game instead.
set(TR_WEB_OUT ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "Where the page's files go")

file(GLOB_RECURSE TR_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER TR_WEB_SOURCES EXCLUDE REGEX ".*/src/main\\.cpp$")
list(FILTER TR_WEB_SOURCES EXCLUDE REGEX ".*/src/platform/driver/.*")
list(FILTER TR_WEB_SOURCES EXCLUDE REGEX ".*/src/platform/backend/(sdl|headless)/.*")
# Of the backends' shared parts only those without SDL: clip lengths and the clip file look-up.
list(FILTER TR_WEB_SOURCES EXCLUDE REGEX ".*/src/platform/backend/common/.*")
list(APPEND TR_WEB_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/backend/common/ClipLength.cpp
                           ${CMAKE_SOURCE_DIR}/src/platform/backend/common/SimulatedAudio.cpp)

# nlohmann-json is header-only: its Debian folder is used alone, never the rest of /usr/include.
set(TR_WEB_JSON ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${TR_WEB_JSON})
file(CREATE_LINK /usr/include/nlohmann ${TR_WEB_JSON}/nlohmann SYMBOLIC)

# Music and long clips travel as Ogg Vorbis; short effects stay WAV. The fonts are files of the page's own.
find_program(TR_NODE node REQUIRED)
set(TR_WEB_STAGE ${CMAKE_BINARY_DIR}/stage)
# Staged and packed again whenever an asset changes (a new string table, a redrawn picture).
file(GLOB_RECURSE TR_WEB_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${TR_WEB_OUT}/index.data
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/stage-assets.sh ${CMAKE_SOURCE_DIR}/assets ${TR_WEB_STAGE}
  COMMAND ${TR_NODE} ${CMAKE_SOURCE_DIR}/tools/web/pack-assets.mjs ${TR_WEB_STAGE}/assets ${TR_WEB_OUT}/index.data
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/stage-assets.sh ${CMAKE_SOURCE_DIR}/tools/web/pack-assets.mjs
          ${TR_WEB_ASSET_FILES}
  COMMENT "Staging and packing the assets for the web build")

# The page's two faces, cut down to the scripts and characters the game writes.
file(GLOB_RECURSE TR_WEB_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json)
set(TR_WEB_FONTS ${TR_WEB_OUT}/fonts/DejaVuSans.ttf ${TR_WEB_OUT}/fonts/DejaVuSans-Bold.ttf)
add_custom_command(
  OUTPUT ${TR_WEB_FONTS}
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/page-fonts.sh ${CMAKE_SOURCE_DIR}/assets ${TR_WEB_OUT}/fonts
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/page-fonts.sh ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf
          ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans-Bold.ttf ${TR_WEB_TEXTS}
  COMMENT "Cutting the page's fonts down to what the game writes")

set(TR_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/backend/web)
# The page's script, in this order, goes into index.js ahead of the module (tidyrooms.js starts TRWeb, the
# others add to it).
set(TR_WEB_JS ${TR_WEB_DIR}/tidyrooms.js ${TR_WEB_DIR}/assets.js ${TR_WEB_DIR}/pictures.js ${TR_WEB_DIR}/svgparts.js
    ${TR_WEB_DIR}/drawing.js ${TR_WEB_DIR}/damage.js ${TR_WEB_DIR}/sound.js ${TR_WEB_DIR}/store.js ${TR_WEB_DIR}/shell.js)
set(TR_WEB_PRE_JS "")
foreach(js ${TR_WEB_JS})
  list(APPEND TR_WEB_PRE_JS "SHELL:--pre-js ${js}")
endforeach()
add_executable(tidyrooms_web ${TR_WEB_SOURCES})
target_include_directories(tidyrooms_web PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_include_directories(tidyrooms_web SYSTEM PRIVATE ${TR_WEB_JSON})
include(${CMAKE_SOURCE_DIR}/cmake/StoreSettings.cmake)
target_compile_definitions(tidyrooms_web PRIVATE TR_ASSETS_DIR="/assets" TR_STORE_URL_ANDROID="${TR_STORE_URL_ANDROID}"
                                                 TR_STORE_URL_IOS="${TR_STORE_URL_IOS}")
target_compile_options(tidyrooms_web PRIVATE -mtail-call -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
target_link_options(tidyrooms_web PRIVATE
  -mtail-call
  -fwasm-exceptions
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS
  -sFORCE_FILESYSTEM=1
  ${TR_WEB_PRE_JS})
set_target_properties(tidyrooms_web PROPERTIES
  OUTPUT_NAME index SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${TR_WEB_OUT}
  LINK_DEPENDS "${TR_WEB_JS}")

# index.html, the manifest, icons, logo and fonts beside the build, and sw.js (the offline copy) naming the build
# by its files' hash.
set(TR_WEB_PAGE_SOURCES ${TR_WEB_DIR}/index.html ${TR_WEB_DIR}/sw.js ${TR_WEB_DIR}/manifest.webmanifest
    ${TR_WEB_DIR}/icons/icon-192.png ${TR_WEB_DIR}/icons/icon-512.png ${TR_WEB_DIR}/icons/icon-maskable-512.png
    ${TR_WEB_DIR}/icons/favicon-32.png ${CMAKE_SOURCE_DIR}/assets/ui/logo.svg ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE
    ${CMAKE_SOURCE_DIR}/tools/web/finish-page.mjs)
add_custom_command(
  OUTPUT ${TR_WEB_OUT}/sw.js ${TR_WEB_OUT}/index.html
  COMMAND ${TR_NODE} ${CMAKE_SOURCE_DIR}/tools/web/finish-page.mjs ${TR_WEB_OUT}
  DEPENDS tidyrooms_web ${TR_WEB_OUT}/index.js ${TR_WEB_OUT}/index.data ${TR_WEB_FONTS} ${TR_WEB_PAGE_SOURCES}
  COMMENT "Naming the page's build and writing its offline worker")
add_custom_target(tidyrooms_web_page ALL DEPENDS ${TR_WEB_OUT}/sw.js)
