// The npm package `pathfinding` on the grids and start/goal pairs that bench_pathfinding --side-by-side
// wrote: AStarFinder with diagonal movement always allowed and the octile heuristic. Each search runs on a
// fresh clone of the grid (the package's nodes keep their search state); the clones are made before the
// clock starts, so only findPath is timed. Prints per grid: ns_per_search (best of REPS) and the lengths.
//   node pathfinding_bench.mjs DIR REPS
import fs from 'node:fs';
import { createRequire } from 'node:module';
const require = createRequire(import.meta.url);
const PF = require('pathfinding');

const [dir, repsText] = process.argv.slice(2);
const reps = Number(repsText || 10);
for (const name of ['shop', 'random200']) {
    const lines = fs.readFileSync(`${dir}/grid_${name}.txt`, 'utf8').trim().split('\n');
    const [w, h] = lines[0].split(' ').map(Number);
    const matrix = lines.slice(1, 1 + h).map(row => Array.from(row, c => Number(c)));
    const queries = fs.readFileSync(`${dir}/queries_${name}.txt`, 'utf8').trim().split('\n')
        .map(l => l.split(' ').map(Number));
    const base = new PF.Grid(w, h, matrix);
    const finder = new PF.AStarFinder({ diagonalMovement: PF.DiagonalMovement.Always, heuristic: PF.Heuristic.octile });
    let best = Infinity;
    let lengths = [];
    for (let r = 0; r < reps + 2; ++r) { // two warm-up runs for the JIT
        const clones = queries.map(() => base.clone());
        const t0 = process.hrtime.bigint();
        const paths = queries.map((q, i) => finder.findPath(q[0], q[1], q[2], q[3], clones[i]));
        const ns = Number(process.hrtime.bigint() - t0) / queries.length;
        if (r >= 2) best = Math.min(best, ns);
        lengths = paths.map(p => p.length ? PF.Util.pathLength(p) : 0);
    }
    console.log(`${name} ns_per_search ${best.toFixed(0)}`);
    console.log(`${name} lengths ${lengths.map(l => l.toFixed(4)).join(' ')}`);
}
