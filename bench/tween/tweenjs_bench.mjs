// The Node side of compare.sh: 10k objects with x, y, z moving over 2 s with Quadratic.Out easing, driven
// by @tweenjs/tween.js in two ways: through one Group (group.update(time), the library's usual way) and by
// calling every tween's update(time) from a plain array (skips the Group's per-frame key list). After one
// untimed first update, FRAMES updates of 1/60 s are timed; the median of REPS runs (after warm-up runs that
// let the JIT settle) is printed for each way, and `ns_per_update VALUE` is the faster of the two.
//   node bench/tween/tweenjs_bench.mjs [FRAMES=100] [REPS=15]
import { Easing, Group, Tween } from '@tweenjs/tween.js';

const COUNT = 10000;
const FRAMES = Math.min(Math.max(parseInt(process.argv[2] ?? '100', 10) || 100, 1), 119);
const REPS = Math.max(parseInt(process.argv[3] ?? '15', 10) || 15, 1);
const WARMUP = 3;
const FRAME_MS = 1000 / 60;

const objects = [];
for (let i = 0; i < COUNT; i++) objects.push({ x: 0, y: 0, z: 0 });

function run(useGroup) {
    const group = new Group();
    const tweens = [];
    for (let i = 0; i < COUNT; i++) {
        const o = objects[i];
        o.x = i * 0.001;
        o.y = 0;
        o.z = 0;
        const tween = new Tween(o, useGroup ? group : undefined);
        tweens.push(tween.to({ x: o.x + 5, y: 3, z: 1 }, 2000).easing(Easing.Quadratic.Out).start(0));
    }
    const update = useGroup
        ? (time) => group.update(time)
        : (time) => {
              for (let i = 0; i < tweens.length; i++) tweens[i].update(time);
          };
    update(FRAME_MS); // first update: start values read
    const t0 = process.hrtime.bigint();
    for (let f = 2; f <= FRAMES + 1; f++) update(f * FRAME_MS);
    const t1 = process.hrtime.bigint();
    return Number(t1 - t0) / FRAMES;
}

function median(useGroup) {
    const runs = [];
    for (let r = 0; r < WARMUP + REPS; r++) {
        const ns = run(useGroup);
        if (r >= WARMUP) runs.push(ns);
    }
    runs.sort((a, b) => a - b);
    return runs[Math.floor(runs.length / 2)];
}

const viaGroup = median(true);
const direct = median(false);
let check = 0;
for (const o of objects) check += o.y;
console.log(`group_ns_per_update ${Math.round(viaGroup)}`);
console.log(`direct_ns_per_update ${Math.round(direct)}`);
console.log(`ns_per_update ${Math.round(Math.min(viaGroup, direct))}`);
console.log(`check ${(check / COUNT).toFixed(3)}`);
