# Helpers that keep every module's CMakeLists.txt short.

# tailor_engine_module(NAME SOURCES... DEPS...): a static library eng_NAME with the engine/ folder on its
# include path, so code includes "engine/base/math.h".
# A source named *_web.cpp is the browser build's back-end of a part whose desktop back-end is named *_curl.cpp
# or *_desktop.cpp; each build compiles only its own.
function(tailor_engine_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    if(EMSCRIPTEN)
        list(FILTER ARG_SOURCES EXCLUDE REGEX "_(curl|desktop)\\.cpp$")
    else()
        list(FILTER ARG_SOURCES EXCLUDE REGEX "_web\\.cpp$")
    endif()
    if(NOT ARG_SOURCES) # a module still being written: headers only
        add_library(eng_${name} INTERFACE)
        target_include_directories(eng_${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(eng_${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(eng_${name} STATIC ${ARG_SOURCES})
    target_include_directories(eng_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(eng_${name} PUBLIC ${ARG_DEPS})
endfunction()

# tailor_test(NAME SOURCES... LIBS...): one GoogleTest binary, its cases registered with CTest and run
# headless (offscreen video, dummy audio, software GL).
set(TAILOR_TEST_ENV
    "SDL_VIDEODRIVER=offscreen"
    "SDL_AUDIODRIVER=dummy"
    "EGL_PLATFORM=surfaceless"
    "LIBGL_ALWAYS_SOFTWARE=1"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
function(tailor_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE TAILOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               TAILOR_BINARY_DIR="${CMAKE_BINARY_DIR}")
    # The environment goes through `cmake -E env` as the test's launcher: a list-valued ENVIRONMENT property
    # does not survive gtest_discover_tests (only its first entry arrives).
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${TAILOR_TEST_ENV})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    # Every test binary shares one precompiled header (tailor_test_pch below): most of a test file's compile
    # time is GoogleTest, the JSON library and the engine's most included headers. A shared header needs the
    # same predefined macros everywhere, so every test sees the whole engine's usage requirements.
    target_link_libraries(${name} PRIVATE eng_all)
    target_precompile_headers(${name} REUSE_FROM tailor_test_pch)
endfunction()

# tailor_test_pch: the precompiled header every test binary reuses, built with the flags the tests have (the
# whole engine's usage requirements, GoogleTest, the tests' own definitions). Call once, after the engine.
function(tailor_test_pch)
    set(source ${CMAKE_BINARY_DIR}/tailor_test_pch.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "// The translation unit that carries the tests' precompiled header.\n")
    endif()
    add_library(tailor_test_pch OBJECT ${source})
    target_link_libraries(tailor_test_pch PRIVATE eng_all GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
    target_compile_definitions(tailor_test_pch PRIVATE TAILOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                       TAILOR_BINARY_DIR="${CMAKE_BINARY_DIR}")
    target_precompile_headers(tailor_test_pch PRIVATE <gtest/gtest.h> <nlohmann/json.hpp> <functional> <map>
                              <memory> <string> <vector> "${CMAKE_SOURCE_DIR}/engine/scene/game_object.h"
                              "${CMAKE_SOURCE_DIR}/engine/runtime/engine.h")
endfunction()
