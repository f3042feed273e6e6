# The libraries of the browser build, under the names the desktop build finds
# them by: the C and C++ ones built for WebAssembly by web/build_deps.sh into
# SNEAKOUT_WEB_DEPS, the header-only ones Debian's, OpenGL ES, OpenAL and SDL's
# events Emscripten's own. What the browser has no use for is an empty target.
set(SNEAKOUT_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps/prefix CACHE PATH
    "Where web/build_deps.sh installed the browser build's libraries")
set(deps ${SNEAKOUT_WEB_DEPS})
if(NOT EXISTS ${deps}/lib/libSDL2.a)
    message(FATAL_ERROR "No libraries for the browser build in ${deps}: run web/build_deps.sh")
endif()

function(sneakout_web_library name)
    cmake_parse_arguments(LIB "" "" "INCLUDES;LIBS;DEFINES;OPTIONS" ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${LIB_INCLUDES}" INTERFACE_LINK_LIBRARIES "${LIB_LIBS}"
        INTERFACE_COMPILE_DEFINITIONS "${LIB_DEFINES}" INTERFACE_LINK_OPTIONS "${LIB_OPTIONS}")
endfunction()

sneakout_web_library(fmt::fmt INCLUDES ${deps}/include DEFINES FMT_HEADER_ONLY)
sneakout_web_library(nlohmann_json::nlohmann_json INCLUDES ${deps}/include)
sneakout_web_library(glm::glm INCLUDES ${deps}/include)
sneakout_web_library(SQLite::SQLite3 INCLUDES ${deps}/include LIBS ${deps}/lib/libsqlite3.a)
sneakout_web_library(PkgConfig::BULLET INCLUDES ${deps}/include/bullet
    LIBS ${deps}/lib/libBulletDynamics.a ${deps}/lib/libBulletCollision.a
         ${deps}/lib/libLinearMath.a)
set(RECAST_INCLUDE_DIR ${deps}/include)
set(RECAST_LIBRARY ${deps}/lib/libRecast.a)
set(DETOUR_LIBRARY ${deps}/lib/libDetour.a)
sneakout_web_library(PkgConfig::SDL2 INCLUDES ${deps}/include/SDL2 LIBS ${deps}/lib/libSDL2.a)
# WebGL 2 for OpenGL ES 3.0, Web Audio behind OpenAL; the engine's includes of
# a GL loader and of OpenAL's extensions find their stand-ins in src/web/compat.
sneakout_web_library(PkgConfig::EPOXY INCLUDES ${CMAKE_SOURCE_DIR}/src/web/compat
    OPTIONS -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
sneakout_web_library(PkgConfig::OPENAL INCLUDES ${CMAKE_SOURCE_DIR}/src/web/compat
    OPTIONS -lopenal)
sneakout_web_library(PkgConfig::SNDFILE)
sneakout_web_library(Threads::Threads)

# The code catches what it throws; Emscripten's default would abort instead.
# WebAssembly's own exceptions cost a frame nothing until one is thrown, where
# the JavaScript ones wrap every call that may throw. Its 128-bit vectors
# (every browser since 2021) carry the vector math.
add_compile_options(-fwasm-exceptions -msimd128)
add_link_options(-fwasm-exceptions)
add_compile_options(-Wno-deprecated-experimental-coroutine
                    "SHELL:-include ${CMAKE_SOURCE_DIR}/src/engine/platform/LibraryGaps.h")
