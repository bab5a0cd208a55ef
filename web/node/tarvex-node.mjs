#!/usr/bin/env node
// tarvex-node: runs analyses on the WebAssembly engine, as `tarvex run` runs
// them on the native one.
//
//   node web/node/tarvex-node.mjs run INPUT [--out DIR]
//   node web/node/tarvex-node.mjs run [--out DIR] INPUT|FOLDER...
//
// The engine is loaded from build-wasm/ at the top of the tree, or from the
// folder TARVEX_WASM names (tarvex.mjs and tarvex.wasm, as scripts/build-wasm
// makes them). A run writes NAMES.DAT into DIR (default: the folder of INPUT)
// with the lines `tarvex run` writes, copies the input into the module's
// in-memory file system under the same absolute path, calls TGO(6030) there
// with DIR as the current directory, and writes NAME.out, NAME.plt and NAME.msg
// into DIR. Several inputs (or the problem files, *.dat, of folders) run one
// after the other in the same module; with --out DIR their outputs go into
// DIR/NAME/. SOURCE_DATE_EPOCH is handed to the engine.
//
// Exit status: 0 when every run ended normally (with or without warnings), 1
// when any stopped on an error, 2 for bad usage.
import fs from "node:fs";
import path from "node:path";
import v8 from "node:v8";
import { fileURLToPath, pathToFileURL } from "node:url";
import { statusLine } from "../src/return-value.js";

const kInterfaceVersion = 6030;
const kMaxPath = 256; // characters the engine reads of a NAMES.DAT line
const kExitNormal = 0;
const kExitError = 1;
const kExitUsage = 2;

const kHelp = `Usage: node web/node/tarvex-node.mjs run INPUT [--out DIR]
       node web/node/tarvex-node.mjs run [--out DIR] INPUT|FOLDER...
       node web/node/tarvex-node.mjs --help

Analyses the pile described by the problem input file INPUT on the WebAssembly
engine (from build-wasm/ at the top of the tree, or the folder TARVEX_WASM names).

The run files are written into DIR (default: the folder of INPUT):
  NAMES.DAT   the run file naming the four files of the run
  NAME.out    the output report
  NAME.plt    the plot output file
  NAME.msg    the runtime messages
where NAME is the file name of INPUT without its extension.

Several input files, or folders (whose problem files, *.dat, are taken in name
order), run one after the other in the same engine module; with --out DIR each
input's outputs go into DIR/NAME/.

Exit status: 0 for a normal end, with or without warnings; 1 when a run
stopped on an error; 2 for bad usage or run files that cannot be written.
`;

class UsageError extends Error {}


// NAME.out, NAME.plt, NAME.msg from the input's file name without its extension.
function outputNames(input) {
  const name = path.parse(input).name;
  return [`${name}.out`, `${name}.plt`, `${name}.msg`];
}

// The input's entry in NAMES.DAT: absolute, or relative to DIR where that is shorter.
function pathForNames(input, dir) {
  let rel = "";
  try {
    rel = path.relative(fs.realpathSync(dir), fs.realpathSync(input));
  } catch {
    rel = "";
  }
  return rel !== "" && rel.length < input.length ? rel : input;
}

function isProblemFile(dir, entry) {
  return entry.isFile() && path.extname(entry.name).toLowerCase() === ".dat" &&
    entry.name !== "NAMES.DAT" && !entry.name.startsWith(".");
}

// The inputs named on the command line, folders expanded to their problem files in name order.
function problemFiles(names) {
  const files = [];
  for (const n of names) {
    const st = fs.statSync(n, { throwIfNoEntry: false });
    if (st && st.isDirectory()) {
      const found = fs.readdirSync(n, { withFileTypes: true }).filter((e) => isProblemFile(n, e))
        .map((e) => path.join(n, e.name)).sort();
      if (found.length === 0) throw new UsageError(`no problem files (*.dat) in folder: ${n}`);
      files.push(...found);
    } else if (st && st.isFile()) {
      files.push(n);
    } else {
      throw new UsageError(names.length === 1 ? `no such input file: ${n}` : `no such input file or folder: ${n}`);
    }
  }
  return files;
}

// Creates every folder of an absolute path in the module's file system.
function makeTree(FS, dir) {
  let at = "";
  for (const part of dir.split("/").filter((p) => p !== "")) {
    at += "/" + part;
    if (!FS.analyzePath(at).exists) FS.mkdir(at);
  }
}

// Loads the engine module: tarvex.mjs imported, tarvex.wasm handed over as
// bytes; `options` may replace print and printErr (the engine's standard
// output and error).
export async function loadTarvex(dir, options = {}) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const wasmDir = path.resolve(dir || process.env.TARVEX_WASM || path.join(here, "..", "..", "build-wasm"));
  const factory = path.join(wasmDir, "tarvex.mjs");
  if (!fs.existsSync(factory)) throw new UsageError(`no WebAssembly engine in ${wasmDir} (run scripts/build-wasm)`);
  const { default: createTarvex } = await import(pathToFileURL(factory).href);
  // Node's engine first compiles each function of a module with its baseline
  // compiler and optimizes it only once it has run long enough; most of the
  // engine's functions run a few times per analysis, so a run stayed about 1.5
  // times slower than optimized code for many calls. Every function is
  // optimized at once instead, in the background, while the first run goes on.
  v8.setFlagsFromString("--no-wasm-dynamic-tiering");
  const epoch = process.env.SOURCE_DATE_EPOCH;
  return createTarvex({
    wasmBinary: fs.readFileSync(path.join(wasmDir, "tarvex.wasm")),
    print: (line) => process.stdout.write(line + "\n"),
    printErr: (line) => process.stderr.write(line + "\n"),
    preRun: [(m) => { if (epoch !== undefined) m.ENV.SOURCE_DATE_EPOCH = epoch; }],
    ...options,
  });
}

// One analysis in the module: the run files in outDir. Returns TGO's value.
function runOne(engine, input, outDir) {
  const FS = engine.FS;
  fs.mkdirSync(outDir, { recursive: true });
  const files = outputNames(input);
  const inputEntry = pathForNames(input, outDir);
  if (inputEntry.length > kMaxPath || files[0].length > kMaxPath)
    throw new UsageError(`a path is longer than the engine's 256 characters: ${inputEntry}`);
  const names = `${inputEntry}\n${files[0]}\n${files[1]}\n${files[2]}\n`;
  try {
    fs.writeFileSync(path.join(outDir, "NAMES.DAT"), names);
  } catch {
    throw new UsageError(`cannot write ${path.join(outDir, "NAMES.DAT")}`);
  }

  makeTree(FS, outDir);
  makeTree(FS, path.dirname(input));
  FS.writeFile(input, fs.readFileSync(input));
  FS.chdir(outDir);
  FS.writeFile("NAMES.DAT", names);
  const rc = engine._TGO(kInterfaceVersion);
  for (const name of [...files, "TARVEX-RUNTIME.MSG"]) {
    const at = path.join(outDir, name);
    if (!FS.analyzePath(at).exists) continue;
    fs.writeFileSync(at, FS.readFile(at));
    FS.unlink(at);
  }
  FS.unlink(input);
  FS.unlink(path.join(outDir, "NAMES.DAT"));

  const msg = path.join(outDir, files[2]);
  if (fs.existsSync(msg)) process.stdout.write(fs.readFileSync(msg));
  process.stdout.write(`\n${statusLine(rc)}\n`);
  process.stdout.write(`Output report:        ${path.join(outDir, files[0])}\n`);
  process.stdout.write(`Plot output file:     ${path.join(outDir, files[1])}\n`);
  process.stdout.write(`Runtime message file: ${path.join(outDir, files[2])}\n`);
  return rc;
}

async function main(argv) {
  const command = argv[0] ?? "";
  if (command === "--help" || command === "-h") {
    process.stdout.write(kHelp);
    return kExitNormal;
  }
  if (command !== "run") throw new UsageError("expected: run INPUT [--out DIR]");
  const names = [];
  let outDir = "";
  for (let i = 1; i < argv.length; ++i) {
    const a = argv[i];
    if (a === "--out" && i + 1 < argv.length) outDir = argv[++i];
    else if (a.startsWith("-")) throw new UsageError(`unknown argument: ${a}`);
    else names.push(a);
  }
  if (names.length === 0) throw new UsageError("expected: run INPUT [--out DIR]");

  const inputs = problemFiles(names).map((f) => path.resolve(f));
  const single = names.length === 1 && inputs.length === 1 && fs.statSync(names[0]).isFile();
  const runs = inputs.map((input) => ({
    input,
    outDir: outDir === "" ? path.dirname(input) : single ? path.resolve(outDir) : path.join(path.resolve(outDir), path.parse(input).name),
  }));
  const claimed = new Map();
  for (const r of runs) {
    const report = path.join(r.outDir, outputNames(r.input)[0]);
    if (claimed.has(report)) throw new UsageError(`two inputs would write the same outputs: ${claimed.get(report)} and ${r.input}`);
    claimed.set(report, r.input);
  }

  const engine = await loadTarvex();
  let status = kExitNormal;
  for (const r of runs) {
    const st = fs.statSync(r.outDir, { throwIfNoEntry: false });
    if (st && !st.isDirectory()) throw new UsageError(`cannot use output folder: ${r.outDir}`);
    if (runOne(engine, r.input, r.outDir) > 0) status = kExitError;
  }
  return status;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main(process.argv.slice(2)).then(
    (status) => { process.exitCode = status; },
    (e) => {
      if (!(e instanceof UsageError)) throw e;
      process.stderr.write(`tarvex-node: ${e.message}\n\n${kHelp}`);
      process.exitCode = kExitUsage;
    });
}
