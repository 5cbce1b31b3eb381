#!/usr/bin/env bash
# Runs every fuzz target of a built fuzz preset for SECONDS each, JOBS at a time, then prints each target's
# executions and any crash. Called by `./build.sh fuzz [SECONDS] [JOBS]`; usable alone once build/fuzz is
# built and some preset has generated its content:
#   fuzz/run.sh build/fuzz build/dev/content 600 5
#   fuzz/run.sh build/fuzz build/dev/content 60 1 png json     # only those targets
# Each target keeps a growing corpus in BUILD/fuzz/corpus/<target>, started from seeds taken from the
# generated content (CONTENT) and from tests/data. A crashing input lands in
# BUILD/fuzz/crashes/<target>-crash-<hash>; rerun it with BUILD/fuzz/<target>_fuzz <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
usage="usage: fuzz/run.sh BUILD_DIR CONTENT_DIR [SECONDS] [JOBS] [TARGET...]"
build=$(realpath "${1:?$usage}")
content=$(realpath "${2:?$usage}")
seconds=${3:-60}
jobs=${4:-4}
shift 4 2>/dev/null || shift $#
work=$build/fuzz
all_targets=(png json bundle manifest atlas skeleton_json data_records catalogue shop_layout measure_layout
             sound_table)
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all_targets[@]}"); fi

# seed_files TARGET: the files that start TARGET's corpus, one per line.
seed_files() {
    local b=$content/builtin
    case "$1" in
        png) ls "$root"/tests/data/pngsuite/*.png
             find "$content" -name '*.png' -size -24k | sort | head -n 150 ;;
        json) find "$content" -name '*.json' -size -64k | sort | head -n 100
              ls "$root"/tests/data/json-test-suite/test_parsing/y_*.json ;;
        bundle) ls "$root"/fuzz/seeds/bundle/*
                find "$content" -name '*.tbun' -size -8k | sort | head -n 20 ;;
        manifest) echo "$content/manifest.json" ;;
        atlas) find "$content" -name '*.atlas' | sort | head -n 40 ;;
        skeleton_json) ls "$b"/CharacterPrefab/*.json ;;
        data_records) ls "$root"/fuzz/seeds/data_records/* ;;
        catalogue) ls "$b"/Catalogue/*.json ;;
        shop_layout) echo "$b/Scenes/Shop/layout.json" ;;
        measure_layout) echo "$b/Scenes/Measure/layout.json" ;;
        sound_table) echo "$b/Sounds/sound_table.json" ;;
    esac
}

# shrink_json FILE OUT: FILE with every object and array cut to its first three members, so that a large
# content file also seeds a small input of the same shape (mutating 200 KB inputs is slow). A manifest keeps
# the bundles its first three assets name, so that the small one is still valid.
shrink_json() {
    python3 - "$1" "$2" <<'PY'
import json, sys
def cut(v):
    if isinstance(v, dict): return {k: cut(x) for k, x in list(v.items())[:3]}
    if isinstance(v, list): return [cut(x) for x in v[:3]]
    return v
try:
    value = json.load(open(sys.argv[1]))
    small = cut(value)
    if isinstance(value, dict) and isinstance(value.get("assets"), dict) and isinstance(value.get("bundles"), dict):
        small["assets"] = dict(list(value["assets"].items())[:3])
        named = {a.get("bundle") for a in small["assets"].values() if isinstance(a, dict)}
        small["bundles"] = {k: b for k, b in value["bundles"].items() if k in named}
    json.dump(small, open(sys.argv[2], "w"))
except ValueError:
    pass
PY
}

# run_target TARGET: fuzzes for $seconds, writing BUILD/fuzz/logs/TARGET.log.
run_target() {
    local t=$1 corpus=$work/corpus/$1 seeds=$work/seeds/$1
    mkdir -p "$corpus" "$seeds" "$work/crashes" "$work/logs"
    seed_files "$t" | while read -r f; do
        [ -f "$f" ] || continue
        if [ "$t" = png ]; then # the target reads one flag byte first (see png_fuzz.cpp)
            { printf '\001'; cat "$f"; } >"$seeds/$(basename "$f")"
        elif [ "$(stat -c %s "$f")" -le 40000 ]; then cp "$f" "$seeds/"; fi
        case "$f" in *.json) shrink_json "$f" "$seeds/small-$(basename "$f")" ;; esac
    done || true # `head` closing a listing early is no failure
    local extra=()
    case "$t" in png | bundle) ;; *) extra+=(-dict="$root/fuzz/json.dict") ;; esac
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$work/${t}_fuzz" "$corpus" "$seeds" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$work/crashes/$t-" "${extra[@]}" >"$work/logs/$t.log" 2>&1 || true
}

mkdir -p "$work/logs"
echo "Fuzzing ${targets[*]} for ${seconds}s each, $jobs at a time (logs in $work/logs)"
running=0
for t in "${targets[@]}"; do
    [ -x "$work/${t}_fuzz" ] || { echo "missing $work/${t}_fuzz (build the fuzz preset first)" >&2; exit 1; }
    run_target "$t" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

status=0
printf '%-14s %14s %8s %7s  %s\n' target executions exec/s corpus result
for t in "${targets[@]}"; do
    log=$work/logs/$t.log
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    units=$(find "$work/corpus/$t" -type f | wc -l)
    result=ok
    if grep -q 'ERROR: \(AddressSanitizer\|LeakSanitizer\|libFuzzer\)\|runtime error:\|SUMMARY:' "$log"; then
        result="CRASH: $(grep -m1 -o 'Test unit written to .*' "$log" || echo "see $log")"
        status=1
    fi
    printf '%-14s %14s %8s %7s  %s\n' "$t" "$runs" "$speed" "$units" "$result"
done
exit $status
