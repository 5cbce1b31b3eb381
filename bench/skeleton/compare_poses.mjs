// Pose comparison: every rig, skin and animation in a content folder, sampled at its keys, between keys,
// past the end while looping and through a mix from the animation before it, by skeleton-probe (ours) and by
// the format's published JavaScript runtime (spine_core_probe.mjs). Prints the worst difference of bone
// transforms and world vertices per rig, and every attachment or draw order that differs; exits 1 when any
// rig differs by more than the tolerance.
//   node compare_poses.mjs PROBE CONTENT_DIR [TOLERANCE=1e-3] [RIG...]
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { loadRig, probe } from "./spine_core_probe.mjs";

const [probeBin, contentDir, tolArg, ...only] = process.argv.slice(2);
const tolerance = Number(tolArg ?? 1e-3);

function keyTimes(animation) {
    const times = new Set([0]);
    const walk = (v) => {
        if (Array.isArray(v)) v.forEach((k) => (k && typeof k === "object" && !Array.isArray(k) ? times.add(k.time ?? 0) : walk(k)));
        else if (v && typeof v === "object") Object.values(v).forEach(walk);
    };
    walk(animation);
    return [...times].sort((a, b) => a - b);
}

function sampleTimes(keys, loop) {
    const out = [];
    for (let i = 0; i < keys.length; i++) {
        out.push(keys[i]);
        if (i + 1 < keys.length) out.push((keys[i] + keys[i + 1]) / 2, keys[i] + (keys[i + 1] - keys[i]) * 0.05);
    }
    const duration = keys[keys.length - 1];
    if (loop && duration > 0) for (const t of [...out]) out.push(duration + t, 2 * duration + t * 0.5 + 0.013);
    else out.push(duration + 0.25);
    return [...new Set(out.map((t) => Math.round(t * 1e6) / 1e6))].sort((a, b) => a - b);
}

function worst(ours, theirs, report) {
    let d = 0;
    const diff = (a, b, what) => {
        if (a.length !== b.length) return report(`${what}: ${a.length} numbers, standard ${b.length}`), Infinity;
        let m = 0;
        for (let i = 0; i < a.length; i++) m = Math.max(m, Math.abs(a[i] - b[i]));
        return m;
    };
    ours.frames.forEach((f, i) => {
        const g = theirs.frames[i];
        for (const [name, m] of Object.entries(g.bones)) d = Math.max(d, diff(f.bones[name] ?? [], m, `t=${f.t} bone ${name}`));
        for (const [name, s] of Object.entries(g.slots)) {
            const o = f.slots[name];
            if (!o || o.attachment !== s.attachment) report(`t=${f.t} slot ${name}: '${o?.attachment}', standard '${s.attachment}'`);
            else d = Math.max(d, diff(o.vertices, s.vertices, `t=${f.t} slot ${name}`));
        }
        if (f.drawOrder && f.drawOrder.join() !== g.drawOrder.join()) report(`t=${f.t} draw order differs`);
    });
    return d;
}

let failed = false;
const rigs = fs.readdirSync(contentDir).filter((f) => f.endsWith(".json") && fs.existsSync(path.join(contentDir, f.replace(/\.json$/, ".atlas"))));
for (const file of rigs) {
    const name = file.replace(/\.json$/, "");
    if (only.length && !only.includes(name)) continue;
    const skeletonPath = path.join(contentDir, file), atlasPath = skeletonPath.replace(/\.json$/, ".atlas");
    const json = JSON.parse(fs.readFileSync(skeletonPath, "utf8"));
    const data = loadRig(skeletonPath, atlasPath);
    const skins = (json.skins ?? []).map((s) => s.name).filter((s) => s !== "default");
    const animations = Object.keys(json.animations ?? {});
    let rigWorst = 0, where = "", runs = 0, problems = [];
    for (const skin of skins.length ? skins : [""]) {
        animations.forEach((animation, ai) => {
            const keys = keyTimes(json.animations[animation]);
            const cases = [
                { loop: false, times: sampleTimes(keys, false) },
                { loop: true, times: sampleTimes(keys, true) },
                { loop: true, from: animations[(ai + animations.length - 1) % animations.length], mix: 0.3, times: [0.05, 0.1, 0.15, 0.2, 0.3, 0.31, 0.5, ...keys.map((k) => k + 0.35)].sort((a, b) => a - b) },
            ];
            for (const c of cases) {
                const args = ["--skeleton", skeletonPath, "--atlas", atlasPath, "--animation", animation, "--times", c.times.join(",")];
                if (skin) args.push("--skin", skin);
                if (c.loop) args.push("--loop");
                if (c.from) args.push("--from", c.from, "--mix", String(c.mix));
                const ours = JSON.parse(execFileSync(probeBin, args, { maxBuffer: 1 << 28 }).toString());
                const theirs = probe(data, { skin, animation, ...c });
                const label = `${skin || "default"} ${animation}${c.loop ? " loop" : ""}${c.from ? " from " + c.from : ""}`;
                const d = worst(ours, theirs, (p) => problems.length < 20 && problems.push(`${label}: ${p}`));
                if (d > rigWorst) (rigWorst = d), (where = label);
                runs++;
            }
        });
    }
    const ok = rigWorst <= tolerance && problems.length === 0;
    failed ||= !ok;
    console.log(`${name}: worst difference ${rigWorst.toExponential(2)} (${where}) over ${runs} runs${problems.length ? `, ${problems.length} mismatches` : ""}${ok ? "" : " DIFFERS"}`);
    for (const p of problems) console.log(`  ${p}`);
}
process.exit(failed ? 1 : 0);
