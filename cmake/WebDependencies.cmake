# The browser build's libraries: built by web/deps.sh with Emscripten into TAILOR_WEB_DEPS (its prefix/), and
# offered under the same target names the desktop build gets from pkg-config and CMake's find modules, so the
# engine's CMakeLists.txt files stay the same for both.
set(TAILOR_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH "web/deps.sh's cache folder")
set(web_prefix "${TAILOR_WEB_DEPS}/prefix")
if(NOT EXISTS "${web_prefix}/lib/libSDL2.a")
    message(FATAL_ERROR "No web libraries in ${web_prefix}: run web/deps.sh (./build.sh web does)")
endif()

# tailor_web_library(TARGET LIBS... [INCLUDES dirs...] [OPTIONS link options...])
function(tailor_web_library target)
    cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;OPTIONS" ${ARGN})
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set(paths "")
    foreach(lib ${ARG_LIBS})
        list(APPEND paths "${web_prefix}/lib/lib${lib}.a") # by path: a -l name would pull one of emcc's ports
    endforeach()
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_prefix}/include;${ARG_INCLUDES}"
                                               INTERFACE_LINK_LIBRARIES "${paths}"
                                               INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}")
endfunction()

tailor_web_library(ZLIB::ZLIB LIBS z)
tailor_web_library(PNG::PNG LIBS png16 z)
tailor_web_library(PkgConfig::SDL2 LIBS SDL2 INCLUDES "${web_prefix}/include/SDL2")
tailor_web_library(PkgConfig::SDL2_MIXER LIBS SDL2_mixer vorbisfile vorbis ogg SDL2 INCLUDES "${web_prefix}/include/SDL2")
tailor_web_library(PkgConfig::SDL2_TTF LIBS SDL2_ttf freetype z SDL2 INCLUDES "${web_prefix}/include/SDL2")
tailor_web_library(PkgConfig::GLES OPTIONS "-sMAX_WEBGL_VERSION=2;-sMIN_WEBGL_VERSION=2")
tailor_web_library(PkgConfig::EGL)
tailor_web_library(SQLite::SQLite3 LIBS sqlite3)
tailor_web_library(box2d::box2d LIBS box2d)
# The browser's fetch stands in for libcurl (engine/assets' web back-end).
tailor_web_library(CURL::libcurl OPTIONS "-sFETCH=1")
tailor_web_library(Threads::Threads OPTIONS "-pthread")
# The JSON library is header-only: Debian's copy, put beside the libraries by web/deps.sh.
tailor_web_library(nlohmann_json::nlohmann_json)

# Every object shares memory between threads, unwinds exceptions, and sees the shims for what the web C++
# library lacks (web/shims: <coroutine>, floating-point from_chars). Coroutines need tail calls.
add_compile_options(-pthread -fexceptions -mtail-call -Wno-deprecated-experimental-coroutine "SHELL:-include ${CMAKE_SOURCE_DIR}/web/shims/web_shims.h")
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/shims)
add_link_options(-pthread -fexceptions -mtail-call)
