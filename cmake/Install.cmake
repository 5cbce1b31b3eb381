# Where `cmake --install` (and the Debian package) puts the game, as Linux desktop games are laid out:
#   bin/tailor                                      the executable
#   share/tailor/                                   the generated content the game loads (manifest, builtin/,
#                                                   bundles/, remote/; no previews, icons or build stamps)
#   share/doc/tailor/                               copyright, the font's licence, the changelog
#   share/applications/<id>.desktop                 the menu entry
#   share/metainfo/<id>.metainfo.xml                the AppStream description
#   share/icons/hicolor/<N>x<N>/apps/<id>.png       the icon at 48, 64, 128 and 256 px, and scalable/<id>.svg
# The executable finds share/tailor/ from its own folder (engine/runtime/content_folder.h), so the prefix can
# be anywhere. Packaging.cmake turns the same tree into a .deb.
include(GNUInstallDirs)

if(NOT TARGET tailor OR NOT DEFINED TAILOR_CONTENT_DIR)
    return()
endif()

set(TAILOR_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(TAILOR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tailor)

install(TARGETS tailor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(part manifest.json builtin bundles remote)
    if(part STREQUAL "manifest.json")
        install(FILES ${TAILOR_CONTENT_DIR}/${part} DESTINATION ${CMAKE_INSTALL_DATADIR}/tailor)
    else()
        install(DIRECTORY ${TAILOR_CONTENT_DIR}/${part} DESTINATION ${CMAKE_INSTALL_DATADIR}/tailor
                PATTERN "*.tmp" EXCLUDE)
    endif()
endforeach()

foreach(size 48 64 128 256)
    install(FILES ${TAILOR_CONTENT_DIR}/icons/tailor-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TAILOR_APP_ID}.png)
endforeach()
install(FILES ${TAILOR_CONTENT_DIR}/icons/tailor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAILOR_APP_ID}.svg)

# The metainfo lists the screenshots kept in packaging/screenshots/ (file name and caption), as published at
# TAILOR_SCREENSHOT_URL.
set(screenshots
    "home.png|The home scene"
    "choose-child.png|Choosing the child who comes to the shop"
    "shop.png|A customer asks the tailor for a garment"
    "measure.png|Measuring the child")
set(TAILOR_METAINFO_SCREENSHOTS "")
set(kind default)
foreach(entry IN LISTS screenshots)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 caption)
    if(NOT EXISTS ${TAILOR_PACKAGING_DIR}/screenshots/${file})
        message(WARNING "packaging/screenshots/${file} is missing; the metainfo leaves it out")
        continue()
    endif()
    string(APPEND TAILOR_METAINFO_SCREENSHOTS
           "    <screenshot type=\"${kind}\">\n      <caption>${caption}</caption>\n"
           "      <image type=\"source\" width=\"1280\" height=\"720\">${TAILOR_SCREENSHOT_URL}/${file}</image>\n"
           "    </screenshot>\n")
    set(kind extra)
endforeach()
string(STRIP "${TAILOR_METAINFO_SCREENSHOTS}" TAILOR_METAINFO_SCREENSHOTS)
set(TAILOR_METAINFO_SCREENSHOTS "    ${TAILOR_METAINFO_SCREENSHOTS}")

configure_file(${TAILOR_PACKAGING_DIR}/tailor.desktop.in ${CMAKE_BINARY_DIR}/packaging/${TAILOR_APP_ID}.desktop @ONLY)
configure_file(${TAILOR_PACKAGING_DIR}/tailor.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${TAILOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TAILOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TAILOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants the changelog compressed with maximum compression and no time stamp (gzip -9n).
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
                   COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${TAILOR_PACKAGING_DIR}/changelog ${changelog_gz}
                   DEPENDS ${TAILOR_PACKAGING_DIR}/changelog VERBATIM)
add_custom_target(tailor_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${TAILOR_PACKAGING_DIR}/copyright ${changelog_gz} ${TAILOR_CONTENT_DIR}/builtin/Fonts/LICENSE-Quicksand.txt
        DESTINATION ${TAILOR_DOC_DIR})

# The manual page, section 6 (games), compressed as Debian wants it.
set(manpage_gz ${CMAKE_BINARY_DIR}/packaging/tailor.6.gz)
add_custom_command(OUTPUT ${manpage_gz}
                   COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${TAILOR_PACKAGING_DIR}/tailor.6 ${manpage_gz}
                   DEPENDS ${TAILOR_PACKAGING_DIR}/tailor.6 VERBATIM)
add_custom_target(tailor_manpage ALL DEPENDS ${manpage_gz})
install(FILES ${manpage_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

include(Packaging)
