# The game's version and identity, in one header (tailor/version.h under the build folder) that only the
# files needing them include: the executable (--version, the content check) and the content generator (the
# manifest's contentVersion). Bumping the version rebuilds those files and the content, nothing else.
set(TAILOR_APP_ID "io.github.tailor_team.StitchStudio" CACHE INTERNAL
    "reverse-DNS id of the desktop entry, the AppStream metainfo and the icons")
set(TAILOR_APP_NAME "Stitch Studio" CACHE INTERNAL "the game's name in menus and the window title")
set(TAILOR_RELEASE_DATE "2027-01-03" CACHE INTERNAL "the date of this version's release (metainfo, changelog)")
set(TAILOR_GENERATED_INCLUDE ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/version.h.in ${TAILOR_GENERATED_INCLUDE}/tailor/version.h @ONLY)
add_library(tailor_version INTERFACE)
target_include_directories(tailor_version INTERFACE ${TAILOR_GENERATED_INCLUDE})

# Where the game is published: the metainfo's homepage, and the base of the screenshots it lists.
set(TAILOR_HOMEPAGE "https://github.com/tailor-team/tailor" CACHE STRING "the game's homepage")
set(TAILOR_SCREENSHOT_URL "${TAILOR_HOMEPAGE}/raw/main/packaging/screenshots" CACHE STRING
    "where the screenshots in packaging/screenshots/ are published")
