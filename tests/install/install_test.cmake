# Installs the build into a fresh prefix under the system's temporary folder (nothing of the build tree
# beside it) and checks, in order:
#   1. the tree: the executable, content, menu entry, metainfo, icons and doc files are there, and no
#      preview, build stamp or other intermediate file came along;
#   2. `tailor --version` names the installed content folder;
#   3. the installed game, run headless from the prefix, reaches the home scene;
#   4. the lookup order: the installed folder beats TAILOR_CONTENT_DIR; a copy of the executable without
#      content beside it uses TAILOR_CONTENT_DIR, and with neither says so in one line;
#   5. content of another version is refused in one line.
# Arguments: BUILD_DIR, APP_ID, VERSION, SCRIPT.
cmake_minimum_required(VERSION 3.25)

string(RANDOM LENGTH 10 suffix)
set(root "/tmp/tailor-install-test-${suffix}")
set(prefix "${root}/prefix")
set(tailor "${prefix}/bin/tailor")

function(fail message)
    file(REMOVE_RECURSE "${root}")
    message(FATAL_ERROR "${message}")
endfunction()

# Runs the game with the given arguments from the temporary root, with no content folder in the environment
# unless CONTENT_DIR is given; sets out, err and code in the caller.
function(run_game exe)
    cmake_parse_arguments(ARG "" "CONTENT_DIR" "ARGS" ${ARGN})
    set(env_args --unset=TAILOR_CONTENT_DIR --unset=TAILOR_FONT_DIR --unset=TAILOR_FONT "HOME=${root}/home"
                 "XDG_DATA_HOME=${root}/home/.local/share")
    if(ARG_CONTENT_DIR)
        list(APPEND env_args "TAILOR_CONTENT_DIR=${ARG_CONTENT_DIR}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env_args} ${exe} ${ARG_ARGS}
                    WORKING_DIRECTORY "${root}" OUTPUT_VARIABLE o ERROR_VARIABLE e RESULT_VARIABLE c)
    set(out "${o}" PARENT_SCOPE)
    set(err "${e}" PARENT_SCOPE)
    set(code "${c}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY "${root}/home")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                OUTPUT_QUIET ERROR_VARIABLE install_err RESULT_VARIABLE install_code)
if(NOT install_code EQUAL 0)
    fail("cmake --install failed: ${install_err}")
endif()

# 1. The tree.
foreach(expected bin/tailor share/tailor/manifest.json share/tailor/builtin/App/Icon.png
                 share/tailor/builtin/Fonts/Quicksand-Bold.ttf share/applications/${APP_ID}.desktop
                 share/metainfo/${APP_ID}.metainfo.xml share/icons/hicolor/48x48/apps/${APP_ID}.png
                 share/icons/hicolor/64x64/apps/${APP_ID}.png share/icons/hicolor/128x128/apps/${APP_ID}.png
                 share/icons/hicolor/256x256/apps/${APP_ID}.png share/icons/hicolor/scalable/apps/${APP_ID}.svg
                 share/doc/tailor/copyright share/doc/tailor/changelog.gz share/doc/tailor/LICENSE-Quicksand.txt
                 share/man/man6/tailor.6.gz)
    if(NOT EXISTS "${prefix}/${expected}")
        fail("the installed tree lacks ${expected}")
    endif()
endforeach()
file(GLOB content_top RELATIVE "${prefix}/share/tailor" "${prefix}/share/tailor/*")
list(SORT content_top)
if(NOT content_top STREQUAL "builtin;bundles;manifest.json;remote")
    fail("share/tailor holds more than the game loads: ${content_top}")
endif()
file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
foreach(path IN LISTS installed)
    if(path MATCHES "(^|/)preview(/|$)|[.]stamp$|[.]tmp$|CMakeFiles|[.]ninja|[.]o$|[.]a$|(^|/)[.]")
        fail("the installed tree holds a preview or intermediate file: ${path}")
    endif()
endforeach()

# 2. --version names the installed content.
run_game("${tailor}" ARGS --version --data-dir "${root}/data")
if(NOT code EQUAL 0 OR NOT out MATCHES "tailor ${VERSION}\ncontent: ${prefix}/share/tailor/ \\(installed\\)\ndata: ${root}/data/\n")
    fail("--version (exit ${code}) printed:\n${out}${err}")
endif()

# 3. The installed game reaches the home scene.
run_game("${tailor}" ARGS --headless --size 640x360 --data-dir "${root}/data" --script "${SCRIPT}")
if(NOT code EQUAL 0)
    fail("the installed game exited with ${code}:\n${out}\n${err}")
endif()
if(NOT err MATCHES "content: ${prefix}/share/tailor/ \\(installed\\)")
    fail("the installed game did not say it used its installed content:\n${err}")
endif()

# 4. The lookup order.
set(other "${root}/other")
file(COPY "${prefix}/share/tailor/manifest.json" DESTINATION "${other}")
run_game("${tailor}" ARGS --version CONTENT_DIR "${other}")
if(NOT out MATCHES "content: ${prefix}/share/tailor/ \\(installed\\)")
    fail("TAILOR_CONTENT_DIR was used although content is installed beside the executable:\n${out}")
endif()
set(lone "${root}/lone/bin")
file(COPY "${tailor}" DESTINATION "${lone}")
run_game("${lone}/tailor" ARGS --version CONTENT_DIR "${prefix}/share/tailor")
if(NOT code EQUAL 0 OR NOT out MATCHES "content: ${prefix}/share/tailor/ \\(TAILOR_CONTENT_DIR\\)")
    fail("an executable without content beside it did not use TAILOR_CONTENT_DIR (exit ${code}):\n${out}")
endif()
run_game("${lone}/tailor" ARGS --headless --data-dir "${root}/data")
if(NOT code EQUAL 1 OR NOT err MATCHES "^tailor: no game content found \\(looked in [^\n]*TAILOR_CONTENT_DIR \\(unset\\)[^\n]*\n$")
    fail("no content anywhere should be one line and exit 1 (exit ${code}):\n${err}")
endif()

# 5. Content of another version.
set(stale "${root}/stale")
file(WRITE "${stale}/manifest.json" "{\"formatVersion\": 1, \"contentVersion\": \"0.0.1\", \"bundles\": {}, \"assets\": {}}")
run_game("${lone}/tailor" ARGS --headless --data-dir "${root}/data" CONTENT_DIR "${stale}")
if(NOT code EQUAL 1 OR NOT err MATCHES "^tailor: the game content in ${stale}/ is version 0.0.1 but this tailor is ${VERSION}[^\n]*\n$")
    fail("content of another version should be refused in one line with exit 1 (exit ${code}):\n${err}")
endif()

file(REMOVE_RECURSE "${root}")
message(STATUS "installed into ${prefix}: ${VERSION}, every check held")
