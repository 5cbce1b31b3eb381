#!/usr/bin/env bash
# Builds the libraries the browser version links, with Emscripten, from Debian's source packages, into a
# cache folder (default build/web-deps) that later builds reuse: each library is built once and marked done.
# Emscripten's own ports would download their sources; these builds need only Debian's mirror.
#
#     web/deps.sh [CACHE]        # -> CACHE/prefix/{include,lib}
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${1:-$root/build/web-deps}
src=$cache/src
prefix=$cache/prefix
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
mkdir -p "$src" "$prefix/include" "$prefix/lib"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} # emcc's tools need Debian's node modules
# The game runs threads on shared memory: every object it links must be built for it.
export CFLAGS="-pthread -O2" CXXFLAGS="-pthread -O2"

# The Debian source packages, and the folder each unpacks to.
packages=(zlib libpng1.6 libogg libvorbis freetype libsdl2 libsdl2-mixer libsdl2-ttf sqlite3 box2d)

fetch() { # package -> unpacked folder under $src/<package>
    local package=$1
    if [ ! -d "$src/$package" ]; then
        mkdir -p "$src/$package.tmp"
        (cd "$src/$package.tmp" && apt-get source -q --download-only "$package" >/dev/null)
        local orig
        orig=$(ls "$src/$package.tmp"/*.orig.tar.* | grep -v -e ft2demos -e ft2docs -e orig-www -e '\.asc$' | head -1)
        mkdir -p "$src/$package.tmp/unpacked"
        tar -xf "$orig" -C "$src/$package.tmp/unpacked"
        mv "$src/$package.tmp/unpacked"/* "$src/$package"
        rm -rf "$src/$package.tmp"
    fi
    echo "$src/$package"
}

done_mark() { echo "$cache/done-$1"; }

cmake_lib() { # name source-dir cmake-args...
    local name=$1 dir=$2
    shift 2
    emcmake cmake -S "$dir" -B "$cache/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
    cmake --build "$cache/build-$name" -j "$jobs" >/dev/null
    cmake --install "$cache/build-$name" >/dev/null
}

build_zlib() {
    # Debian's zlib source lacks a file its CMake build wants: compile its sources directly.
    local dir
    dir=$(fetch zlib)
    local out=$cache/build-zlib
    mkdir -p "$out"
    local objects=()
    for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
        uncompr zutil; do
        emcc $CFLAGS -DZ_HAVE_UNISTD_H -c "$dir/$c.c" -o "$out/$c.o"
        objects+=("$out/$c.o")
    done
    emar rcs "$prefix/lib/libz.a" "${objects[@]}"
    cp "$dir/zlib.h" "$dir/zconf.h" "$prefix/include/"
}

build_libpng() {
    cmake_lib libpng "$(fetch libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

build_libogg() {
    # CMake's type-size probes fail under Emscripten: give it the sizes (wasm32).
    local sizes=()
    for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
        sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
    done
    cmake_lib libogg "$(fetch libogg)" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
}

build_libvorbis() {
    cmake_lib libvorbis "$(fetch libvorbis)" -DOGG_INCLUDE_DIR="$prefix/include" \
        -DOGG_LIBRARY="$prefix/lib/libogg.a"
}

build_freetype() {
    cmake_lib freetype "$(fetch freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
        -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_libsdl2() {
    cmake_lib libsdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON
}

build_libsdl2_mixer() {
    # Ogg Vorbis through libvorbisfile linked in (not loaded at run time); nothing else.
    cmake_lib libsdl2-mixer "$(fetch libsdl2-mixer)" -DSDL2MIXER_VORBIS=VORBISFILE \
        -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_libsdl2_ttf() {
    cmake_lib libsdl2-ttf "$(fetch libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
        -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
}

build_sqlite3() {
    # The amalgamation is made natively from the source tree, then compiled once with emcc.
    local dir
    dir=$(fetch sqlite3)
    local out=$cache/build-sqlite3
    mkdir -p "$out"
    if [ ! -f "$out/sqlite3.c" ]; then
        (cd "$out" && "$dir/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
    fi
    emcc $CFLAGS -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=1 -c "$out/sqlite3.c" -o "$out/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$out/sqlite3.o"
    cp "$out/sqlite3.h" "$prefix/include/"
}

build_box2d() {
    cmake_lib box2d "$(fetch box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
}

for package in "${packages[@]}"; do
    mark=$(done_mark "$package")
    [ -f "$mark" ] && continue
    echo "web deps: building $package"
    case $package in
        libpng1.6) build_libpng ;;
        *) "build_${package//-/_}" ;;
    esac
    touch "$mark"
done
# The header-only JSON library: Debian's copy (the build must not see the rest of /usr/include).
rm -rf "$prefix/include/nlohmann" && cp -r /usr/include/nlohmann "$prefix/include/"
echo "web deps: ready in $prefix"
