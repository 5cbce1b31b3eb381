#!/usr/bin/env bash
# Peak memory against the budget: every registered scene (the list the game itself prints, so a scene added
# later is weighed too) is started on its own at 1920 x 1080 headless and played for a few seconds, and the
# game's own demo (home, settings, mini-games, choose a child, shop, choose a model, measuring, drawing and
# cutting, sewing, start over, the shop again, back home; its screenshots go to a scratch folder and count
# in its peak) is played through in one process, which also catches what one scene keeps after the next has
# loaded. Each run's peak resident memory is the kernel's accounting of the finished process. Prints a line
# per run and, last,
# `ratio memory_budget VALUE goal 1.0` where VALUE = 200 MB / the largest peak (below 1: over budget).
#   bench/memory/compare.sh [BUILD_DIR] [SECONDS_PER_SCENE=4]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-${BENCH_BUILD:-$root/build/bench}}"
seconds="${2:-4}"
exe="$build/app/tailor"
[[ -x "$exe" ]] || { echo "compare.sh: no $exe (build the bench preset first)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$here/.." python3 - "$exe" "$work" "$seconds" <<'PY'
import re, subprocess, sys
from process_runs import run
exe, work, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
budget_mb = 200.0
base = [exe, "--headless", "--size", "1920x1080"]
listing = subprocess.run(base + ["--scene", "?"], capture_output=True, text=True).stderr
found = re.search(r"registered: ([^)]*)\)", listing)
if not found:
    print(f"cannot list the scenes: {listing.strip()}")
    sys.exit(1)
scenes = [s.strip() for s in found.group(1).split(",") if s.strip()]
peaks, failed = [], []
for i, scene in enumerate(scenes):
    script = f"wait-scene {scene} 10\nwait {seconds}\n"
    _, peak, code = run(base + ["--scene", scene, "--script", "-", "--data-dir", f"{work}/scene{i}"], stdin_text=script)
    peaks.append((peak, scene))
    print(f"{scene}: peak {peak:.0f} MB" + ("" if code == 0 else f" (exit {code})"))
    if code != 0:
        failed.append(scene)
_, peak, code = run(base + ["--demo", "--shots", f"{work}/shots", "--data-dir", f"{work}/demo"])
peaks.append((peak, "the demo"))
print(f"the demo, scene after scene in one process: peak {peak:.0f} MB" + ("" if code == 0 else f" (exit {code})"))
if code != 0:
    failed.append("demo")
worst, where = max(peaks)
print(f"largest peak {worst:.0f} MB ({where}), budget {budget_mb:.0f} MB")
print(f"ratio memory_budget {budget_mb / worst:.2f} goal 1.0")
sys.exit(1 if failed else 0)
PY
