// The format's published JavaScript runtime, used as a black box: loads a rig and prints the same JSON as
// skeleton-probe (bones' world transforms, each slot's attachment name, colour and world vertices, the draw
// order) at the requested times, driving it through its public API the way skeleton-probe drives ours:
// set the animation (after --from A2, applied once, mixing over --mix seconds), then per time update by the
// step, apply, advance the physics clock and make world transforms.
//   node spine_core_probe.mjs --skeleton F --atlas F [--skin S] --animation A [--loop] [--from A2 --mix D]
//        --times t1,t2,...
import fs from "node:fs";
import * as spine from "@esotericsoftware/spine-core";

export function loadRig(skeletonPath, atlasPath) {
    const atlas = new spine.TextureAtlas(fs.readFileSync(atlasPath, "utf8"));
    const json = new spine.SkeletonJson(new spine.AtlasAttachmentLoader(atlas));
    return json.readSkeletonData(JSON.parse(fs.readFileSync(skeletonPath, "utf8")));
}

const round = (v) => Math.round(v * 1e5) / 1e5;

export function worldVertices(slot, out) {
    const a = slot.getAttachment();
    if (!a) return 0;
    if (a instanceof spine.RegionAttachment) {
        a.computeWorldVertices(slot, out, 0, 2);
        return 8;
    }
    if (a instanceof spine.PointAttachment) {
        const p = a.computeWorldPosition(slot.bone, new spine.Vector2());
        out[0] = p.x, out[1] = p.y;
        return 2;
    }
    if (a instanceof spine.VertexAttachment) {
        a.computeWorldVertices(slot, 0, a.worldVerticesLength, out, 0, 2);
        return a.worldVerticesLength;
    }
    return 0;
}

export function frame(t, skeleton) {
    const bones = {};
    for (const b of skeleton.bones) bones[b.data.name] = [b.a, b.b, b.c, b.d, b.worldX, b.worldY].map(round);
    const slots = {};
    const scratch = new Float32Array(1 << 16);
    for (const s of skeleton.slots) {
        const a = s.getAttachment();
        const n = worldVertices(s, scratch);
        slots[s.data.name] = {
            attachment: a ? a.name : null,
            color: [s.color.r, s.color.g, s.color.b, s.color.a].map(round),
            vertices: Array.from(scratch.subarray(0, n), round),
        };
    }
    return { t: round(t), bones, slots, drawOrder: skeleton.drawOrder.map((s) => s.data.name) };
}

export function probe(data, o) {
    const skeleton = new spine.Skeleton(data);
    if (o.skin) skeleton.setSkinByName(o.skin);
    skeleton.setSlotsToSetupPose();
    const state = new spine.AnimationState(new spine.AnimationStateData(data));
    if (o.from) {
        state.setAnimation(0, o.from, o.loop);
        state.apply(skeleton);
        state.setAnimation(0, o.animation, o.loop).mixDuration = o.mix;
    } else {
        state.setAnimation(0, o.animation, o.loop);
    }
    const frames = [];
    let now = 0;
    for (const t of o.times) {
        state.update(t - now);
        skeleton.update(t - now);
        now = t;
        state.apply(skeleton);
        skeleton.updateWorldTransform(spine.Physics.update);
        frames.push(frame(t, skeleton));
    }
    return { frames };
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const o = { loop: false, times: [] };
    const args = process.argv.slice(2);
    for (let i = 0; i < args.length; i++) {
        const a = args[i];
        if (a === "--loop") o.loop = true;
        else if (a === "--times") o.times = args[++i].split(",").map(Number);
        else if (a === "--mix") o.mix = Number(args[++i]);
        else o[a.slice(2)] = args[++i];
    }
    const data = loadRig(o.skeleton, o.atlas);
    process.stdout.write(JSON.stringify(probe(data, o)) + "\n");
}
