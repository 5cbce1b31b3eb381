#!/usr/bin/env python3
"""Monkey run: random taps, drags, presses and Esc through every scene, on the headless game.

    tools/monkey.py build/dev/app/tailor --minutes 20 --out build/monkey

Plays one segment after another until the time is up. Each segment starts the game headless in the next
registered scene (every other one from the start scene, so the flow's long-lived services are there too),
plays a script of random input (docs/AUTOMATION.md) for a while and quits. All segments share one data
folder, so saved preferences and garments build up as a player's would. A segment counts as a report when
the game exits with anything but 0 or when its error output holds a sanitizer report; its log is kept in
the output folder. The figures are printed at the end and written to summary.json.
"""
import argparse
import collections
import json
import os
import random
import re
import shutil
import subprocess
import sys
import time

# Test scenes registered only when --scene asks for one: the scene list the game prints leaves them out.
ON_REQUEST = ["list-test", "popups-test", "widgets"]
REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|UndefinedBehaviorSanitizer")
SIZE = (960, 540)


def registered_scenes(tailor, env):
    out = subprocess.run([tailor, "--headless", "--scene", "?"], env=env, capture_output=True, text=True)
    found = re.search(r"registered: ([^)]*)\)", out.stderr)
    if not found:
        sys.exit("cannot read the scene list from: " + out.stderr)
    names = [name.strip() for name in found.group(1).split(",")]
    return names + [name for name in ON_REQUEST if name not in names]


def random_script(rng, actions, counts):
    w, h = SIZE
    point = lambda: (rng.randrange(w), rng.randrange(h))
    lines = ["wait 0.5"]
    for _ in range(actions):
        roll = rng.random()
        if roll < 0.55:
            lines.append("tap-at %d %d" % point())
            counts["taps"] += 1
        elif roll < 0.75:
            (x1, y1), (x2, y2) = point(), point()
            lines.append("drag %d %d %d %d %.2f" % (x1, y1, x2, y2, rng.uniform(0.05, 0.6)))
            counts["drags"] += 1
        elif roll < 0.83:
            lines.append("key Escape")
            counts["escapes"] += 1
        elif roll < 0.88:
            x, y = point()
            lines.append("press %d %d" % (x, y))
            for _ in range(rng.randrange(1, 6)):
                x, y = point()
                lines.append("move %d %d" % (x, y))
            lines.append("release %d %d" % (x, y))
            counts["presses"] += 1
        else:
            seconds = rng.uniform(0.1, 1.5)
            lines.append("wait %.2f" % seconds)
            counts["waits"] += 1
            counts["wait_seconds"] += seconds
    lines.append("quit")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tailor")
    parser.add_argument("--minutes", type=float, default=20)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--actions", type=int, default=150, help="random inputs per segment")
    parser.add_argument("--out", default="build/monkey")
    args = parser.parse_args()

    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    env = dict(os.environ)
    env.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", EGL_PLATFORM="surfaceless",
               LIBGL_ALWAYS_SOFTWARE="1",
               ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0",
               LSAN_OPTIONS="suppressions=%s/tests/lsan.supp:print_suppressions=0" % root,
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    data = os.path.join(args.out, "data")
    shots = os.path.join(args.out, "shots")
    scenes = registered_scenes(args.tailor, env)
    rng = random.Random(args.seed)
    counts = collections.Counter()
    loads = collections.Counter()
    started = collections.Counter()
    reports = []
    exits = collections.Counter()
    begin = time.monotonic()
    deadline = begin + args.minutes * 60
    segment = 0
    while time.monotonic() < deadline:
        scene = "LoadingScene" if segment % 2 == 0 else scenes[(segment // 2) % len(scenes)]
        script = random_script(rng, args.actions, counts)
        shutil.rmtree(shots, ignore_errors=True)
        command = [args.tailor, "--headless", "--size", "%dx%d" % SIZE, "--scene", scene, "--seed",
                   str(args.seed * 100000 + segment), "--data-dir", data, "--shots", shots, "--script", "-"]
        try:
            run = subprocess.run(command, input=script, env=env, capture_output=True, text=True, timeout=600)
            code, err = run.returncode, run.stderr
        except subprocess.TimeoutExpired as timeout:
            code, err = "timeout", (timeout.stderr or b"").decode(errors="replace")
        exits[str(code)] += 1
        started[scene] += 1
        for name in os.listdir(shots) if os.path.isdir(shots) else []:
            loads[re.sub(r"^\d+_|\.png$", "", name)] += 1
        if code != 0 or REPORT.search(err):
            log = os.path.join(args.out, "segment-%03d.log" % segment)
            with open(log, "w") as f:
                f.write("$ %s\n%s\n--- script ---\n%s" % (" ".join(command), err, script))
            reports.append({"segment": segment, "scene": scene, "exit": code, "log": log})
        segment += 1
    summary = {
        "minutes": round((time.monotonic() - begin) / 60, 1),
        "segments": segment,
        "inputs": {k: round(v, 1) for k, v in counts.items()},
        "segments_started_in": dict(sorted(started.items())),
        "scene_loads": dict(sorted(loads.items())),
        "scenes_never_loaded": sorted(set(scenes) - set(loads)),
        "exit_codes": dict(exits),
        "reports": reports,
    }
    with open(os.path.join(args.out, "summary.json"), "w") as f:
        json.dump(summary, f, indent=2)
    print(json.dumps(summary, indent=2))
    return 1 if reports else 0


if __name__ == "__main__":
    sys.exit(main())
