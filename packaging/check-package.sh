#!/usr/bin/env bash
# Builds the Debian package from a release build folder with CPack and checks it: lintian (errors fail),
# desktop-file-validate on the menu entry and appstreamcli on the metainfo, both as the package holds them.
# Prints the package's file, size and dependencies. Usage: packaging/check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

rm -f "$build"/tailor_*.deb
# A umask of 022 gives the folders in the package the modes Debian expects, whatever the caller's umask.
(umask 022 && cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tailor_*.deb)

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

echo "lintian:"
lintian --fail-on error --tag-display-limit 0 "$deb" || { echo "lintian reports errors" >&2; exit 1; }

echo "package: $deb"
echo "size: $(du -k "$deb" | cut -f1) KiB (installed: $(dpkg-deb -f "$deb" Installed-Size) KiB)"
echo "depends: $(dpkg-deb -f "$deb" Depends)"
echo "recommends: $(dpkg-deb -f "$deb" Recommends)"
