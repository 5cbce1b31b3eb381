#!/usr/bin/env bash
# Runs every benchmark built in the bench preset, then each side-by-side comparison. Each comparison ends
# with one line `ratio NAME VALUE goal GOAL` (VALUE = how many times faster ours is).
set -uo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
status=0
# Benchmarks that open the engine (the character bench) run headless on Mesa's software GL, without sound.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export EGL_PLATFORM="${EGL_PLATFORM:-surfaceless}"
for exe in "$build"/bench/*/bench_*; do
    [ -x "$exe" ] || continue
    echo "== $(basename "$exe")"
    "$exe" --benchmark_min_time=0.5 || status=1
done
for compare in "$here"/*/compare.sh; do
    [ -x "$compare" ] || continue
    echo "== $(basename "$(dirname "$compare")") comparison"
    "$compare" || status=1
done
exit $status
