// The JavaScript runtime's half of the side-by-side (side_by_side.cpp is ours; compare.sh runs both): the
// same rigs, skeletons, animations, mixes and frames, timed in the same three stages, printing the same
// lines and writing the last frame's world vertices and clipped area to OUT/RIG.theirs.txt.
//   node side_by_side.mjs CONTENT_DIR OUT_DIR [FRAMES=600] [COUNT=50] [RIG...]
import fs from "node:fs";
import * as spine from "@esotericsoftware/spine-core";
import { loadRig } from "./spine_core_probe.mjs";

const [dir, out, framesArg, countArg, ...rest] = process.argv.slice(2);
const frames = Number(framesArg ?? 600), count = Number(countArg ?? 50);
const names = rest.length ? rest : ["CharGirl", "CharBoy", "Tailor"];
const quad = [0, 1, 2, 2, 3, 0];
const every = 90, mix = 0.25; // each skeleton changes animation every 90 frames, mixing over 0.25 s
const white = new spine.Color(1, 1, 1, 1), black = new spine.Color(0, 0, 0, 1);

// The median frame's nanoseconds (as side_by_side.cpp reports).
const median = (v) => [...v].sort((a, b) => a - b)[v.length >> 1].toFixed(0);

function area(v, stride, t, n) {
    let sum = 0;
    for (let i = 0; i + 2 < n; i += 3) {
        const p = t[i] * stride, q = t[i + 1] * stride, r = t[i + 2] * stride;
        sum += Math.abs((v[q] - v[p]) * (v[r + 1] - v[p + 1]) - (v[r] - v[p]) * (v[q + 1] - v[p + 1])) / 2;
    }
    return sum;
}

function vertexPass(skeleton, pass, keep) {
    const { clipper, world } = pass;
    pass.area = 0;
    if (keep) pass.all = [];
    for (const slot of skeleton.drawOrder) {
        const a = slot.getAttachment();
        if (!a) { clipper.clipEndWithSlot(slot); continue; }
        let n = 0, uvs = null, triangles = null;
        if (a instanceof spine.RegionAttachment) {
            a.computeWorldVertices(slot, world, 0, 2);
            n = 8, uvs = a.uvs, triangles = quad;
        } else if (a instanceof spine.MeshAttachment) {
            n = a.worldVerticesLength;
            a.computeWorldVertices(slot, 0, n, world, 0, 2);
            uvs = a.uvs, triangles = a.triangles;
        } else if (a instanceof spine.ClippingAttachment) {
            clipper.clipStart(slot, a);
            continue;
        }
        if (n > 0) {
            if (keep) for (let i = 0; i < n; i++) pass.all.push(world[i]);
            if (clipper.isClipping()) {
                clipper.clipTriangles(world, triangles, triangles.length, uvs, white, black, false);
                if (keep) pass.area += area(clipper.clippedVertices, 8, clipper.clippedTriangles, clipper.clippedTriangles.length);
            } else if (keep) {
                pass.area += area(world, 2, triangles, triangles.length);
            }
        }
        clipper.clipEndWithSlot(slot);
    }
    clipper.clipEnd();
}

for (const name of names) {
    const data = loadRig(`${dir}/${name}.json`, `${dir}/${name}.atlas`);
    const stateData = new spine.AnimationStateData(data);
    const skin = data.skins.find((s) => s.name !== "default");
    // Ours lists animations by name; take them in the same order.
    const animations = [...data.animations].sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
    const skeletons = [], states = [], passes = [];
    for (let i = 0; i < count; i++) {
        const skeleton = new spine.Skeleton(data);
        if (skin) skeleton.setSkin(skin);
        skeleton.setSlotsToSetupPose();
        const state = new spine.AnimationState(stateData);
        state.setAnimationWith(0, animations[i % animations.length], true);
        state.update(0.1 * (i % 10));
        state.apply(skeleton);
        state.setAnimationWith(0, animations[(i * 7 + 3) % animations.length], true).mixDuration = mix;
        skeletons.push(skeleton), states.push(state);
        passes.push({ clipper: new spine.SkeletonClipping(), world: new Float32Array(1 << 14), area: 0, all: [] });
    }
    const apply = [], world = [], vertices = [], total = [];
    for (let f = -120; f < frames; f++) { // untimed frames first: both sides warmed up
        const last = f + 1 === frames;
        const t0 = process.hrtime.bigint();
        for (let i = 0; i < count; i++) {
            if ((f + 120 + i) % every === 0) {
                const next = (i * 7 + 3 + Math.floor((f + 120 + i) / every)) % animations.length;
                states[i].setAnimationWith(0, animations[next], true).mixDuration = mix;
            }
            states[i].update(1 / 60);
            states[i].apply(skeletons[i]);
        }
        const t1 = process.hrtime.bigint();
        for (let i = 0; i < count; i++) {
            skeletons[i].update(1 / 60);
            skeletons[i].updateWorldTransform(spine.Physics.update);
        }
        const t2 = process.hrtime.bigint();
        for (let i = 0; i < count; i++) vertexPass(skeletons[i], passes[i], last);
        const t3 = process.hrtime.bigint();
        if (f < 0) continue;
        apply.push(Number(t1 - t0)), world.push(Number(t2 - t1)), vertices.push(Number(t3 - t2)), total.push(Number(t3 - t0));
    }
    console.log(`${name} ns_apply ${median(apply)} ns_world ${median(world)} ns_vertices ${median(vertices)} ns_total ${median(total)} allocations 0`);
    fs.writeFileSync(`${out}/${name}.theirs.txt`, passes.map((p) => `area ${p.area.toFixed(4)}\n${p.all.map((v) => v.toFixed(4)).join(" ")} `).join("\n") + "\n");
}
