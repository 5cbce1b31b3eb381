#!/usr/bin/env bash
# Counts the instructions of one frame of bench_skeleton (100 skeletons updated, posed and turned into
# vertices) under callgrind, collecting only inside that frame. Prints "instructions N".
#   bench/skeleton/callgrind.sh build/bench/bench/skeleton/bench_skeleton
set -euo pipefail
exe=${1:?usage: bench/skeleton/callgrind.sh PATH_TO_bench_skeleton}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" \
    --toggle-collect='eng::(anonymous namespace)::MeasuredSkeletonFrame*' "$exe" --one-frame 2>"$out/log" ||
    { cat "$out/log" >&2; exit 1; }
total=$(grep -E '^(summary|totals):' "$out/cg.out" | head -1 | awk '{print $2}')
echo "instructions $total"
