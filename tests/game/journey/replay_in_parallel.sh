#!/bin/sh
# Plays one script twice at the same time, with the processors kept busy, and compares every screenshot
# byte for byte: on a fixed step (headless) the game's frames depend on the script and the seed alone.
#   replay_in_parallel.sh TAILOR SCRIPT WORKDIR
set -u
tailor=$1 script=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
burners=""
for i in 1 2 3; do
    sh -c 'while :; do :; done' &
    burners="$burners $!"
done
run() {
    "$tailor" --headless --size 640x360 --seed 5 --fixed-dt 0.0166667 --data-dir "$work/$1/data" \
        --shots "$work/$1/shots" --script "$script" >"$work/$1.log" 2>&1
    echo $? >"$work/$1.code"
}
run a &
a=$!
run b &
b=$!
wait $a $b
kill $burners 2>/dev/null
status=0
for r in a b; do
    if [ "$(cat "$work/$r.code")" != 0 ]; then
        echo "run $r failed:" >&2
        cat "$work/$r.log" >&2
        status=1
    fi
done
[ $status = 0 ] || exit 1
count=0
same=0
for shot in "$work"/a/shots/*.png; do
    name=$(basename "$shot")
    count=$((count + 1))
    if cmp -s "$shot" "$work/b/shots/$name"; then
        same=$((same + 1))
    else
        echo "screenshot $name differs between the two runs" >&2
        status=1
    fi
done
[ "$(ls "$work"/b/shots/*.png | wc -l)" = $count ] || { echo "the runs wrote different screenshots" >&2; exit 1; }
[ $count -ge 7 ] || { echo "expected the script's screenshots, got $count" >&2; exit 1; }
echo "$same of $count screenshots identical"
exit $status
