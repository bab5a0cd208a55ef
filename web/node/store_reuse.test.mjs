// Store reset of the WebAssembly engine: a hundred calls of TGO in one module,
// over every example and test input in shuffled order, each give the three
// files that a fresh module gives for that input.
//
//   node --test web/node/store_reuse.test.mjs   (engine from build-wasm/ or TARVEX_WASM)
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import { loadTarvex } from "./tarvex-node.mjs";

const kCalls = 100;
const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");

// The problem files under examples/ and tests/, in name order.
function problemFiles() {
  const files = [];
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, e.name);
      if (e.isDirectory()) walk(p);
      else if (e.name.endsWith(".dat") && e.name !== "NAMES.DAT") files.push(p);
    }
  };
  walk(path.join(top, "examples"));
  walk(path.join(top, "tests"));
  return files.sort();
}

// One run of `input` in `engine`, in /run/NAME with the input at /inputs/NAME.dat: the three files.
function runIn(engine, input) {
  const FS = engine.FS;
  const name = path.parse(input).name;
  for (const dir of ["/inputs", "/run", `/run/${name}`]) if (!FS.analyzePath(dir).exists) FS.mkdir(dir);
  FS.writeFile(`/inputs/${name}.dat`, fs.readFileSync(input));
  FS.chdir(`/run/${name}`);
  FS.writeFile("NAMES.DAT", `../../inputs/${name}.dat\n${name}.out\n${name}.plt\n${name}.msg\n`);
  const rc = engine._TGO(6030);
  const files = { rc };
  for (const ext of ["out", "plt", "msg"]) {
    const at = `/run/${name}/${name}.${ext}`;
    files[ext] = FS.analyzePath(at).exists ? Buffer.from(FS.readFile(at)) : null;
    if (files[ext]) FS.unlink(at);
  }
  return files;
}

// A small seeded generator, so that the order is the same on every run.
function generator(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

test("a hundred calls in one module in shuffled order give the files of fresh modules", async () => {
  process.env.SOURCE_DATE_EPOCH = "1700000000";
  const inputs = problemFiles();
  assert.ok(inputs.length >= 20);
  const fresh = new Map();
  for (const input of inputs) fresh.set(input, runIn(await loadTarvex(), input));

  const random = generator(24);
  const order = [];
  while (order.length < kCalls) {
    const round = [...inputs];
    for (let i = round.length - 1; i > 0; --i) {
      const j = Math.floor(random() * (i + 1));
      [round[i], round[j]] = [round[j], round[i]];
    }
    order.push(...round);
  }
  const engine = await loadTarvex();
  const differ = [];
  for (const input of order.slice(0, kCalls)) {
    const got = runIn(engine, input), want = fresh.get(input);
    if (got.rc !== want.rc) differ.push(`${path.basename(input)}: return value ${got.rc}, fresh ${want.rc}`);
    for (const ext of ["out", "plt", "msg"])
      if (!(got[ext] && want[ext] ? got[ext].equals(want[ext]) : got[ext] === want[ext]))
        differ.push(`${path.basename(input)}: ${ext} differs from the fresh module's`);
  }
  assert.deepEqual(differ, []);
});
