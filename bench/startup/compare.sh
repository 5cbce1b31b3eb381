#!/usr/bin/env bash
# Side-by-side: the game's start to its first frame against a bare SDL + OpenGL ES 3 start (bare_start.cpp),
# both at 1920 x 1080 headless, timed as whole processes (start to exit) in alternating runs after a warm-up,
# so the machine's load weighs on both alike. The game runs one frame (--max-frames 1) with a fresh data
# folder. Prints the medians of both and, last, `ratio startup_vs_bare VALUE goal 0.5` where VALUE is the
# median of the runs' bare / ours (0.5: the game takes at most twice the bare start).
#   bench/startup/compare.sh [BUILD_DIR] [RUNS=20]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-${BENCH_BUILD:-$root/build/bench}}"
runs="${2:-20}"
for exe in "$build/app/tailor" "$build/bench/startup/bare_start"; do
    [[ -x "$exe" ]] || { echo "compare.sh: no $exe (build the bench preset first)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$here/.." python3 - "$build" "$work" "$runs" <<'PY'
import sys
from process_runs import run, median
build, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
bare = [f"{build}/bench/startup/bare_start", "1920", "1080"]
ours = [f"{build}/app/tailor", "--headless", "--size", "1920x1080", "--max-frames", "1", "--data-dir", f"{work}/data"]
run(bare), run(ours)  # warm-up: files in the page cache, Mesa's shader cache filled
bare_s, ours_s, ratios, failed = [], [], [], 0
for _ in range(runs):
    b, _, rb = run(bare)
    o, _, ro = run(ours)
    failed += rb != 0 or ro != 0
    bare_s.append(b), ours_s.append(o), ratios.append(b / o)
print(f"start to first frame, 1920x1080 headless, medians of {runs} alternating runs: "
      f"bare SDL + GLES 3 {median(bare_s) * 1000:.0f} ms, ours {median(ours_s) * 1000:.0f} ms "
      f"({median(ours_s) / median(bare_s):.2f}x the bare start)")
if failed:
    print(f"{failed} runs exited with an error")
print(f"ratio startup_vs_bare {median(ratios):.2f} goal 0.5")
sys.exit(1 if failed else 0)
PY
