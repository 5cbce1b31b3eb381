# The Debian package, built by CPack from the install tree (Install.cmake): `./build.sh package` runs it on
# the release build. Its dependencies are the shared libraries the executable links, worked out by
# dpkg-shlibdeps, never written by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tailor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tailor team")
set(CPACK_PACKAGE_CONTACT "The Tailor team <tailor-team@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tailoring game for small children")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TAILOR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian's place for a game's executable is /usr/games (packaging/deb_layout.cmake moves it there).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/deb_layout.cmake)
# SDL opens its GL libraries at run time (dlopen: libEGL.so.1, and libGL.so.1 for GLX on X11), and the
# game opens libcurl.so.4 at its first download, so dpkg-shlibdeps cannot see them: they are the only
# dependencies named here (CPack adds the ones dpkg-shlibdeps finds). Mesa's DRI drivers give the software renderer when the machine has no GPU driver of
# its own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian's long description (CPack puts the summary above it and indents every line by one space).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A child picks a model, meets it as a customer in a tailor shop and makes
the garment it asks for: measuring, cutting, sewing, ironing and
decorating. Garments are kept in a wardrobe, the dressed child poses in a
photo studio and the photos are kept in a gallery. Four mini-games sit
beside it.
.
The game needs no account and no internet.")
include(CPack)
