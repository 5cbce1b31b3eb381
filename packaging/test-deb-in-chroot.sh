#!/usr/bin/env bash
# Installs the Debian package on a clean, minimal Debian bookworm made here by debootstrap, and checks it
# there: apt resolves the package's dependencies, `tailor --version` names /usr/share/tailor, the menu
# entry's Exec line starts the game, and `tailor --headless --demo` plays to its end. Needs root (debootstrap,
# chroot) and the network; it is run by hand, not by CI.
#
#   sudo packaging/test-deb-in-chroot.sh build/release/tailor_0.1.0_amd64.deb [CHROOT_DIR]
#
# CHROOT_DIR (default: a new folder under /tmp) is made once and reused when given again; the package is
# installed afresh each time. DEBIAN_MIRROR chooses the mirror.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PACKAGE.deb [CHROOT_DIR]" >&2; exit 2; }
deb=$(realpath "$1")
dir=${2:-$(mktemp -d /tmp/tailor-bookworm.XXXXXX)}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (debootstrap and chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "install debootstrap first: apt-get install debootstrap" >&2; exit 2; }

if [ ! -x "$dir/usr/bin/apt-get" ]; then
    echo "== debootstrap: minimal bookworm in $dir"
    debootstrap --variant=minbase bookworm "$dir" "$mirror" >"$dir.debootstrap.log" 2>&1 ||
        { tail -20 "$dir.debootstrap.log" >&2; exit 1; }
fi
mount -t proc proc "$dir/proc"
trap 'umount "$dir/proc"' EXIT

in_chroot() { chroot "$dir" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME=/root "$@"; }
headless=(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy EGL_PLATFORM=surfaceless LIBGL_ALWAYS_SOFTWARE=1)

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$dir/tmp/"
# A chroot made earlier goes back to its bare state: the package and what apt added for it go.
in_chroot apt-get purge -y -qq tailor >/dev/null 2>&1 || true
in_chroot env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -qq >/dev/null
in_chroot apt-get update -qq
before=$(in_chroot dpkg-query -W -f='.\n' | wc -l)
in_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")" | tail -3
after=$(in_chroot dpkg-query -W -f='.\n' | wc -l)
echo "packages before: $before, after: $after (apt added $((after - before)) with tailor)"

echo "== tailor --version"
version=$(in_chroot tailor --version)
echo "$version"
grep -q "^content: /usr/share/tailor/ (installed)$" <<<"$version" || { echo "FAIL: not the installed content" >&2; exit 1; }

echo "== the menu entry's Exec line"
entry=$(ls "$dir"/usr/share/applications/*.desktop)
exec_line=$(sed -n 's/^Exec=//p' "$entry")
echo "$(basename "$entry"): Exec=$exec_line"
set +e
in_chroot "${headless[@]}" timeout 15 $exec_line >"$dir/tmp/exec.log" 2>&1
code=$?
set -e
grep -q "engine up" "$dir/tmp/exec.log" && [ $code -eq 124 ] ||
    { echo "FAIL: the Exec line did not start the game (exit $code):" >&2; cat "$dir/tmp/exec.log" >&2; exit 1; }
echo "started and still running after 15 s: $(grep -m1 'engine up' "$dir/tmp/exec.log")"
for size in 48x48 64x64 128x128 256x256 scalable; do
    ls "$dir"/usr/share/icons/hicolor/$size/apps/ | sed "s|^|icon $size: |"
done

echo "== tailor --headless --demo"
rm -rf "$dir/tmp/demo"
in_chroot "${headless[@]}" tailor --headless --demo --shots /tmp/demo --data-dir /tmp/demo/data >"$dir/tmp/demo.log" 2>&1 ||
    { echo "FAIL: the demo did not play:" >&2; tail -20 "$dir/tmp/demo.log" >&2; exit 1; }
echo "played: $(ls "$dir/tmp/demo" | grep -c '\.png$') screenshots in $dir/tmp/demo"
if grep -q "not found" "$dir/tmp/demo.log"; then
    echo "FAIL: something was missing:" >&2
    grep "not found" "$dir/tmp/demo.log" >&2
    exit 1
fi
echo "== all checks held on a clean bookworm"
