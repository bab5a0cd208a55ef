// One call of TGO on the WebAssembly engine under Node against the native
// library, measured alternately in one run (CPU time per call, median of all
// calls after two warm-up calls), for the peer tube case, the section stage
// benchmark's input and the reset alone (a call without NAMES.DAT):
//
//   node bench/wasm/wasm_vs_native.mjs [--native build] [--wasm build-wasm] [--rounds 5]
//
// It compiles bench/wasm/tgo_calls.cpp against the native build's library.
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { loadTarvex } from "../../web/node/tarvex-node.mjs";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const native = path.resolve(option("--native", path.join(top, "build")));
const wasm = path.resolve(option("--wasm", path.join(top, "build-wasm")));
const rounds = Number(option("--rounds", "5"));

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "tarvex-wasm-bench-"));
const timer = path.join(scratch, "tgo_calls");
execFileSync("c++", ["-O2", "-std=c++20", `-I${top}/include`, path.join(top, "bench/wasm/tgo_calls.cpp"), "-o", timer,
  `-L${native}/lib`, "-ltarvex", `-Wl,-rpath,${native}/lib`]);

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];

function nativeCalls(input, calls) {
  const r = spawnSync(timer, [input, String(calls)], { encoding: "utf8", stdio: ["ignore", "ignore", "pipe"] });
  return r.stderr.trim().split("\n").map((l) => Number(l.split(" ")[0]));
}

const engine = await loadTarvex(wasm, { print: () => {}, printErr: () => {} });
const FS = engine.FS;
function wasmCalls(text, calls) {
  const dir = `/bench${Math.random().toString(36).slice(2)}`;
  FS.mkdir(dir);
  FS.chdir(dir);
  if (text !== null) {
    FS.writeFile("NAMES.DAT", "in.dat\nout.txt\nplot.txt\nmsg.txt\n");
    FS.writeFile("in.dat", text);
  }
  const times = [];
  for (let i = 0; i < calls; ++i) {
    const start = process.cpuUsage();
    engine._TGO(6030);
    const used = process.cpuUsage(start);
    times.push((used.user + used.system) / 1000);
  }
  return times;
}

const cases = [
  { name: "peer tube (bench/peer_tube_si.dat)", input: path.join(top, "bench/peer_tube_si.dat"), calls: 20 },
  { name: "section stage benchmark", input: "section-stage", calls: 1 },
  { name: "reset alone (no NAMES.DAT)", input: "reset", calls: 50 },
];
console.log(`node ${process.version}, ${rounds} rounds, CPU ms per call (median)`);
console.log("| case | native | WebAssembly | ratio |\n|---|---|---|---|");
for (const c of cases) {
  const text = c.input === "reset" ? null
    : c.input === "section-stage" ? execFileSync(timer, ["--print", "section-stage"], { encoding: "utf8" })
    : fs.readFileSync(c.input, "utf8");
  // Warm-up: the first touch of the store, and time for the optimizing
  // compiler, which works in the background after the module is loaded (two
  // calls were too few: the first case then ran partly on baseline code).
  wasmCalls(text, c.calls > 1 ? 25 : 2);
  const n = [], w = [];
  for (let r = 0; r < rounds; ++r) {
    n.push(...nativeCalls(c.input, c.calls + (c.calls > 1 ? 2 : 0)).slice(c.calls > 1 ? 2 : 0));
    // As the native side drops the first two calls of each process, the
    // module's first calls after the native process ran are not timed: that
    // process leaves the caches cold, and timed at once a peer tube call took
    // up to 1.5 times as long (3.0 ms warm, 4.4 ms cold, in alternate runs).
    if (c.calls > 1) wasmCalls(text, 2);
    w.push(...wasmCalls(text, c.calls));
  }
  const mn = median(n), mw = median(w);
  console.log(`| ${c.name} | ${mn.toFixed(3)} | ${mw.toFixed(3)} | ${(mw / mn).toFixed(2)} |`);
}
fs.rmSync(scratch, { recursive: true, force: true });
