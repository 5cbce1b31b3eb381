#!/usr/bin/env bash
# Side-by-side: A* on the shop-sized grid and on a 200 x 200 grid with random obstacles, ours against the npm
# package `pathfinding` (AStarFinder, diagonal movement always allowed, octile heuristic) on Node, over the
# same grids and start/goal pairs. Checks that every walk has the same Euclidean length within 1% on both
# sides, prints both figures per grid and, last, `ratio astar_vs_pathfinding VALUE goal 10.0` where VALUE is
# the smaller of the two grids' (their ns per search / ours).
#   bench/pathfinding/compare.sh [path/to/bench_pathfinding] [REPS=30]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
bin="${1:-${BENCH_PATHFINDING:-${BENCH_BUILD:-$root/build/bench}/bench/pathfinding/bench_pathfinding}}"
reps="${2:-30}"
if [[ ! -x "$bin" ]]; then
    echo "compare.sh: no bench_pathfinding at $bin (build the bench_pathfinding target first)" >&2
    exit 1
fi
if [[ ! -d "$here/node_modules/pathfinding" ]]; then
    npm install --prefix "$here" --no-audit --no-fund >/dev/null
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ours="$("$bin" --side-by-side "$work" "$reps")"
theirs="$(cd "$here" && node pathfinding_bench.mjs "$work" "$reps")"
python3 - "$ours" "$theirs" <<'PY'
import sys
def parse(text):
    out = {}
    for line in text.strip().splitlines():
        name, key, *values = line.split()
        out.setdefault(name, {})[key] = [float(v) for v in values]
    return out
ours, theirs = parse(sys.argv[1]), parse(sys.argv[2])
ratios, ok = [], True
for name in ours:
    a, b = ours[name]["lengths"], theirs[name]["lengths"]
    bad = [i for i, (x, y) in enumerate(zip(a, b)) if abs(x - y) > 0.01 * max(x, y, 1e-9)]
    if len(a) != len(b) or bad:
        ok = False
        print(f"{name}: walk lengths differ at queries {bad[:10]}")
    o, t = ours[name]["ns_per_search"][0], theirs[name]["ns_per_search"][0]
    ratios.append(t / o)
    print(f"{name}: ours {o / 1000:.1f} us, pathfinding {t / 1000:.1f} us per search ({t / o:.1f}x); "
          f"{len(a)} walks, lengths {'equal within 1%' if not bad else 'DIFFER'}")
print(f"ratio astar_vs_pathfinding {min(ratios):.2f} goal 10.0")
sys.exit(0 if ok else 1)
PY
