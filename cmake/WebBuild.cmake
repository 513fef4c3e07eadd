# The browser build (emcmake): the game alone, no tests or benchmarks, against
# SDL2 and SQLite that tools/web/third-party.sh built from Debian's sources.
set(VPOKER_THIRD_PARTY "" CACHE PATH "Where tools/web/third-party.sh put SDL2 and SQLite")
if(NOT EXISTS "${VPOKER_THIRD_PARTY}/sdl2/lib/libSDL2.a" OR NOT EXISTS "${VPOKER_THIRD_PARTY}/sqlite/sqlite3.c")
  message(FATAL_ERROR "No SDL2 or SQLite for the browser in '${VPOKER_THIRD_PARTY}': run tools/web/third-party.sh first")
endif()
# Header-only and outside the emscripten sysroot, so not found through it.
set(STB_INCLUDE_DIR /usr/include/stb)
if(NOT EXISTS "${STB_INCLUDE_DIR}/stb_truetype.h")
  message(FATAL_ERROR "stb_truetype.h not found in ${STB_INCLUDE_DIR} (Debian package libstb-dev)")
endif()

# clang 14 needs tail calls for coroutines on wasm; they rule out ASYNCIFY,
# which the frame loop does without (emscripten_set_main_loop).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Only those tail calls, though: clang 14 also turns `return f(x)` into one
# when f takes a struct by value, and the callee then reads the copy from the
# caller's frame after it is gone (the art's colours came out black).
add_compile_options(-fno-optimize-sibling-calls)
# Its libc++ has coroutines only as std::experimental, which clang 14 warns of in every file.
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_library(vp_sdl2 STATIC IMPORTED)
set_target_properties(vp_sdl2 PROPERTIES
  IMPORTED_LOCATION "${VPOKER_THIRD_PARTY}/sdl2/lib/libSDL2.a"
  INTERFACE_INCLUDE_DIRECTORIES "${VPOKER_THIRD_PARTY}/sdl2/include/SDL2")

add_library(vp_sqlite STATIC "${VPOKER_THIRD_PARTY}/sqlite/sqlite3.c")
target_include_directories(vp_sqlite SYSTEM PUBLIC "${VPOKER_THIRD_PARTY}/sqlite")
target_compile_definitions(vp_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)

# What needs SDL2_mixer or SDL2_image, and the desktop's own entry points,
# have browser counterparts under platform/web and app/web; where the program
# lies is told apart by each executable.
set(desktop_only
  src/platform/sdl/SdlAudioDevice.cpp src/platform/sdl/SdlPlatform.cpp
  src/app/WindowMode.cpp src/app/DesktopProgram.cpp src/app/ProgramDirectory.cpp src/app/main.cpp)
list(TRANSFORM desktop_only PREPEND "${CMAKE_SOURCE_DIR}/")

function(vpoker_web_library name)
  set(sources)
  foreach(pattern ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${pattern})
    list(APPEND sources ${found})
  endforeach()
  list(REMOVE_ITEM sources ${desktop_only})
  list(FILTER sources EXCLUDE REGEX "/app/web/")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${VPOKER_COMMON_HEADERS})
  vpoker_strict(${name})
endfunction()

vpoker_web_library(vp_engine src/engine/*.cpp)
target_include_directories(vp_engine SYSTEM PUBLIC ${STB_INCLUDE_DIR})
vpoker_web_library(vp_game src/game/*.cpp)
target_link_libraries(vp_game PUBLIC vp_engine)
vpoker_web_library(vp_platform src/platform/*.cpp)
target_link_libraries(vp_platform PUBLIC vp_engine vp_sdl2 vp_sqlite)
vpoker_web_library(vp_app src/app/*.cpp)
target_link_libraries(vp_app PUBLIC vp_game vp_platform)

add_executable(vpoker src/app/web/WebMain.cpp src/app/ProgramDirectory.cpp)
set_target_properties(vpoker PROPERTIES SUFFIX ".js")
target_link_libraries(vpoker PRIVATE vp_app)
vpoker_strict(vpoker)
# The fonts are preloaded where platform/web/WebAssets looks for them; the
# sounds are fetched by the page once it runs, so they do not hold up the first frame.
set(font_dir /usr/share/fonts/truetype/dejavu)
target_link_options(vpoker PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,ccall -sENVIRONMENT=web
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")

# The headless driver under Node.js on the real file system, so the scenario
# scripts, their data folders and screenshots work as with the desktop
# program; `make web-scenarios` builds it, puts the Sound folder beside it and
# runs the scripts through CTest. Node's fetch trips this emscripten's output.
add_executable(vpoker_headless EXCLUDE_FROM_ALL src/app/web/HeadlessMain.cpp src/app/web/NodeProgramDirectory.cpp)
find_program(VPOKER_NODE NAMES node nodejs REQUIRED)
set_target_properties(vpoker_headless PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/headless"
  CROSSCOMPILING_EMULATOR "${VPOKER_NODE};--no-experimental-fetch")
target_link_libraries(vpoker_headless PRIVATE vp_app)
vpoker_strict(vpoker_headless)
target_link_options(vpoker_headless PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sNODERAWFS=1
  -sENVIRONMENT=node -sEXIT_RUNTIME=1)

enable_testing()
include(${CMAKE_SOURCE_DIR}/cmake/ScenarioTests.cmake)
vpoker_scenario_tests(vpoker_headless)
