#!/usr/bin/env bash
# One entry point for players, developers and CI.
#   ./build.sh run    set up, build and start the game in a window
#   ./build.sh test   set up, build (debug + ASan/UBSan) and run the whole test suite headless, one test
#                     process per core (./build.sh test -j N for N)
#   ./build.sh demo   set up, build and play the design flow headless, writing screenshots to build/demo
#   ./build.sh bench  set up, build (release) and run every benchmark and side-by-side comparison
#   ./build.sh fuzz [SECONDS] [JOBS]  build the libFuzzer targets (clang, ASan + UBSan) and run each for
#                     SECONDS (default 60), JOBS at a time (default 4); not part of CI
#   ./build.sh package  build (release) the Debian package into build/release/ and check it (lintian, the
#                     menu entry and the AppStream metainfo)
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libpng-dev zlib1g-dev nlohmann-json3-dev libbox2d-dev libsqlite3-dev libcurl4-openssl-dev
    libcairo2-dev fonts-quicksand python3
    libgtest-dev libgmock-dev libbenchmark-dev
)
fuzz_packages=(clang libclang-rt-14-dev)

# Only `./build.sh package` needs these: the Debian packaging and its checkers.
package_tools=(dpkg-dev fakeroot file lintian desktop-file-utils appstream)

install_packages() { # [package...] (default: the build's packages)
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${packages[@]}")
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
            echo "Cannot install packages without root or sudo. Please run:" >&2
            echo "  apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq || true
    if ! $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "Package installation failed. Please run:" >&2
        echo "  apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

configure_and_build() { # preset
    local preset=$1
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
}

headless_env() {
    export SDL_VIDEODRIVER=offscreen
    export SDL_AUDIODRIVER=dummy
    export EGL_PLATFORM=surfaceless
    export LIBGL_ALWAYS_SOFTWARE=1
}

cmd=${1:-run}
shift || true
case "$cmd" in
    run)
        install_packages
        configure_and_build release
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${SDL_VIDEODRIVER:-}" != "offscreen" ]; then
            echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset)."
            echo "Try './build.sh demo' to play the game headless and write screenshots to build/demo."
            exit 1
        fi
        exec "$root/build/release/app/tailor" "$@"
        ;;
    test)
        install_packages
        headless_env
        configure_and_build dev
        # One test process per core unless the caller says otherwise (an -j argument or CTEST_PARALLEL_LEVEL);
        # every test keeps its files and ports to itself, so the suite runs correctly at any width.
        export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
        ctest --preset dev "$@"
        ;;
    demo)
        install_packages
        headless_env
        configure_and_build release
        mkdir -p build/demo/data
        # The gallery's part of the demo needs photos: two sample ones until the demo has taken its own.
        if ! ls build/demo/data/Small/*.png >/dev/null 2>&1; then
            cp -r "$root/build/release/content/demo/photos/." build/demo/data/
        fi
        exec "$root/build/release/app/tailor" --headless --demo --shots build/demo --data-dir build/demo/data "$@"
        ;;
    bench)
        install_packages
        headless_env
        configure_and_build bench
        "$root/bench/run.sh" "$root/build/bench"
        ;;
    fuzz)
        install_packages
        install_packages "${fuzz_packages[@]}"
        # The seeds come from the generated content, which the dev preset's (gcc) generator writes.
        cmake --preset dev >/dev/null
        cmake --build --preset dev --target content
        configure_and_build fuzz
        exec "$root/fuzz/run.sh" "$root/build/fuzz" "$root/build/dev/content" "${1:-60}" "${2:-4}"
        ;;
    package)
        install_packages
        install_packages "${package_tools[@]}"
        configure_and_build release
        "$root/packaging/check-package.sh" "$root/build/release"
        ;;
    *)
        echo "usage: ./build.sh run|test|demo|bench|package|fuzz [SECONDS] [JOBS]" >&2
        exit 2
        ;;
esac
