# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged install tree of the Debian package, before it is
# packed. Debian keeps the executables of games in /usr/games: the executable moves there (it still finds
# /usr/share/tailor as ../share/tailor) and the menu entry starts it by that path, whatever the PATH is.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${usr}/bin/tailor")
    message(FATAL_ERROR "deb_layout: ${usr}/bin/tailor is missing")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/tailor" "${usr}/games/tailor")
file(GLOB left "${usr}/bin/*")
if(NOT left)
    file(REMOVE_RECURSE "${usr}/bin")
endif()
file(GLOB desktop_entries "${usr}/share/applications/*.desktop")
foreach(entry IN LISTS desktop_entries)
    file(READ "${entry}" text)
    string(REGEX REPLACE "\nExec=tailor" "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/tailor" text "${text}")
    file(WRITE "${entry}" "${text}")
endforeach()
