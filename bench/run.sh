#!/usr/bin/env bash
# Runs every benchmark built in the bench preset, then each side-by-side comparison. Each comparison ends
# with one line `ratio NAME VALUE goal GOAL`; VALUE is how many times better ours is (faster, or for the
# memory budget the budget over the peak), and a ratio meets its goal when VALUE >= GOAL. The run ends with
# one table of every ratio against its goal, saying plainly which are below it (exit status 1 then, or when
# a benchmark failed).
set -uo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
status=0
export BENCH_BUILD="$build" # where the comparisons find their programs
# Benchmarks that open the engine (the character bench) run headless on Mesa's software GL, without sound.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export EGL_PLATFORM="${EGL_PLATFORM:-surfaceless}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for exe in "$build"/bench/*/bench_*; do
    [ -x "$exe" ] || continue
    echo "== $(basename "$exe")"
    "$exe" --benchmark_min_time=0.5 | tee -a "$log" || status=1
done
for compare in "$here"/*/compare.sh; do
    [ -x "$compare" ] || continue
    echo "== $(basename "$(dirname "$compare")") comparison"
    "$compare" | tee -a "$log" || status=1
done
echo "== every ratio against its goal"
awk '$1 == "ratio" && NF >= 5 && $4 == "goal" {
        n++; name[n] = $2; value[n] = $3; goal[n] = $5; ok[n] = ($3 + 0 >= $5 + 0)
        if (!ok[n]) below++
     }
     END {
        printf "%-34s %8s %8s  %s\n", "ratio", "value", "goal", "verdict"
        for (i = 1; i <= n; i++)
            printf "%-34s %8s %8s  %s\n", name[i], value[i], goal[i], ok[i] ? "meets the goal" : "BELOW THE GOAL"
        if (below) printf "%d of %d ratios are BELOW their goal\n", below, n
        else printf "all %d ratios meet their goal\n", n
        exit below ? 1 : 0
     }' "$log" || status=1
exit $status
