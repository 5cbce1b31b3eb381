#!/usr/bin/env bash
# Side-by-side: one update of 10k Vec3 position tweens (OutQuad, 2 s) in the engine against the same work
# in @tweenjs/tween.js on Node. Prints both figures and, last, `ratio tweens_vs_tweenjs VALUE goal 5.0`
# where VALUE = tween.js ns per update (the faster of its two ways, see tweenjs_bench.mjs) / ours. Both sides
# print a check value (the tweens' mean y after the timed frames); when the two differ (by more than 0.01,
# far above the rounding of 10k float sums and far below what a different easing or frame count makes)
# the sides did not do the same work: the line says so, reads 0.00 and the script fails.
#   bench/tween/compare.sh [path/to/bench_tween] [FRAMES=100] [REPS=15]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
bin="${1:-${BENCH_TWEEN:-${BENCH_BUILD:-$root/build/bench}/bench/tween/bench_tween}}"
frames="${2:-100}"
reps="${3:-15}"

if [[ ! -x "$bin" ]]; then
    echo "compare.sh: no bench_tween at $bin (build the bench_tween target first)" >&2
    exit 1
fi
if [[ ! -d "$here/node_modules/@tweenjs/tween.js" ]]; then
    npm ci --prefix "$here" --no-audit --no-fund >/dev/null
fi

ours_out="$("$bin" --side-by-side "$frames" "$reps")"
node_out="$(cd "$here" && node tweenjs_bench.mjs "$frames" "$reps")"
field() { awk -v k="$1" '$1 == k { print $2 }' <<<"$node_out"; }
ours_field() { awk -v k="$1" '$1 == k { print $2 }' <<<"$ours_out"; }
ours="$(ours_field ns_per_update)"
theirs="$(field ns_per_update)"
echo "engine tweens:              $ours ns per update of 10k tweens (check $(ours_field check))"
echo "tween.js, group.update:     $(field group_ns_per_update) ns (check $(field check))"
echo "tween.js, tween.update x N: $(field direct_ns_per_update) ns (the faster of the two is compared)"
awk -v a="$theirs" -v b="$ours" -v ca="$(field check)" -v cb="$(ours_field check)" 'BEGIN {
    d = ca - cb; if (d < 0) d = -d
    if (ca == "" || cb == "" || d > 0.01) {
        printf "check values differ (tween.js %s, ours %s): the two sides did not do the same work\n", ca, cb
        printf "ratio tweens_vs_tweenjs 0.00 goal 5.0\n"
        exit 1
    }
    printf "check values equal (%s)\n", cb
    printf "ratio tweens_vs_tweenjs %.2f goal 5.0\n", a / b
}'
