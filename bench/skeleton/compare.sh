#!/usr/bin/env bash
# Side-by-side: the generated rigs CharGirl, CharBoy and Tailor (50 skeletons each, each on its own
# animation, changing to the next every 90 frames with a mix of 0.25 s; 120 untimed frames, then 600 of
# 1/60 s) posed by ours (skeleton_side_by_side) and by the format's published JavaScript runtime, npm
# @esotericsoftware/spine-core 4.2, on Node (side_by_side.mjs; used as a black box). Both time update + apply,
# world transforms, and world vertices with clipping (the median frame). Checks that both compute the same
# world vertices (within 1e-3) and clipped area (within 1e-3 relative), prints both figures per rig and
# stage, the apply stage's least ratio and, last, `ratio skeleton_vs_spine_core VALUE goal 4` where VALUE is
# the smallest of the rigs' (their ns per frame / ours).
#   bench/skeleton/compare.sh [path/to/skeleton_side_by_side] [CONTENT_DIR] [FRAMES=600] [COUNT=50]
# Before the timing it compares poses (compare_poses.mjs with skeleton-probe from the same build): every
# animation, skin, loop and mix of every rig in CONTENT_DIR, worst difference per rig.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
bin="${1:-${SKELETON_SIDE_BY_SIDE:-$root/build/bench/bench/skeleton/skeleton_side_by_side}}"
content="${2:-$root/build/bench/content/builtin/CharacterPrefab}"
frames="${3:-600}"
count="${4:-50}"
if [[ ! -x "$bin" ]]; then
    echo "compare.sh: no skeleton_side_by_side at $bin (build the skeleton_side_by_side target first)" >&2
    exit 1
fi
if [[ ! -f "$content/CharGirl.json" ]]; then
    echo "compare.sh: no generated rigs in $content (build the content target first)" >&2
    exit 1
fi
if [[ ! -d "$here/node_modules/@esotericsoftware/spine-core" ]]; then
    npm install --prefix "$here" --no-audit --no-fund >/dev/null
fi
status=0
# Poses first: every animation, skin, loop and mix of every generated rig within 1e-3 of the JavaScript runtime.
probe="${SKELETON_PROBE:-$(dirname "$(dirname "$(dirname "$bin")")")/tools/skeleton_probe/skeleton-probe}"
if [[ -x "$probe" ]]; then
    echo "poses against the JavaScript runtime (worst difference per rig, tolerance 1e-3):"
    probe="$(realpath "$probe")" rigs="$(realpath "$content")"
    (cd "$here" && node compare_poses.mjs "$probe" "$rigs" 1e-3) || status=1
else
    echo "compare.sh: no skeleton-probe at $probe; poses not compared" >&2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ours="$("$bin" "$content" "$work" "$frames" "$count")"
echo "speed (median frame of $count skeletons per rig):"
theirs="$(cd "$here" && node side_by_side.mjs "$content" "$work" "$frames" "$count")"
if python3 - "$ours" "$theirs" "$work" <<'PY'
import sys
def parse(text):
    out = {}
    for line in text.strip().splitlines():
        name, *rest = line.split()
        out[name] = {rest[i]: float(rest[i + 1]) for i in range(0, len(rest), 2)}
    return out
def read(path):
    areas, vertices = [], []
    with open(path) as f:
        lines = f.read().split("\n")
    for i in range(0, len(lines) - 1, 2):
        areas.append(float(lines[i].split()[1]))
        vertices.append([float(v) for v in lines[i + 1].split()])
    return areas, vertices
ours, theirs, work = parse(sys.argv[1]), parse(sys.argv[2]), sys.argv[3]
ok, ratios, apply_ratios = True, [], []
for name, o in ours.items():
    t = theirs[name]
    oa, ov = read(f"{work}/{name}.ours.txt")
    ta, tv = read(f"{work}/{name}.theirs.txt")
    worst = max((abs(a - b) for x, y in zip(ov, tv) for a, b in zip(x, y)), default=0)
    same_counts = [len(x) for x in ov] == [len(y) for y in tv]
    area = max((abs(a - b) / max(abs(b), 1e-9) for a, b in zip(oa, ta)), default=0)
    same = same_counts and worst <= 1e-3 and area <= 1e-3
    ok &= same and o["allocations"] == 0
    stages = []
    for stage in ("apply", "world", "vertices", "total"):
        mine, other = o["ns_" + stage], t["ns_" + stage]
        stages.append(f"{stage} {mine / 1000:.0f} vs {other / 1000:.0f} us ({other / mine:.1f}x)")
    ratios.append(t["ns_total"] / o["ns_total"])
    apply_ratios.append(t["ns_apply"] / o["ns_apply"])
    print(f"{name}: {'; '.join(stages)} per frame; vertices {'the same' if same else 'DIFFER'} "
          f"(worst {worst:.1e}, clipped area {area:.1e}), {o['allocations']:.0f} allocations per frame after warm-up")
print(f"apply stage: {min(apply_ratios):.2f}x at the least (goal 3)")
print(f"ratio skeleton_vs_spine_core {min(ratios):.2f} goal 4")
sys.exit(0 if ok else 1)
PY
then :; else status=1; fi
exit $status
