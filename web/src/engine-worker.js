// The engine worker: the WebAssembly engine in a Web Worker, so that the page
// never waits on a run. A run puts the input file and NAMES.DAT into the
// module's file system, calls TGO, and hands back the three output files as
// bytes. The runtime messages are passed on while the engine writes them.
//
// Messages in:  { type: 'run', id, name, input (Uint8Array), base (URL of the page) }
// Messages out: { type: 'message', id, text }   a piece of the runtime messages
//               { type: 'done', id, rc, files: { out, plt, msg }, names, ms }
//               { type: 'failed', id, error }  the module could not load or aborted

const INTERFACE_VERSION = 6030;
const RUN_DIR = '/run';

let enginePromise = null;

// The file names that `tarvex run` gives the outputs: the input's name without its extension.
export function outputNames(inputName) {
  const dot = inputName.lastIndexOf('.');
  const stem = dot > 0 ? inputName.slice(0, dot) : inputName;
  return { out: `${stem}.out`, plt: `${stem}.plt`, msg: `${stem}.msg` };
}

async function loadEngine(base) {
  const dir = new URL('engine/', base);
  const [factory, wasmBinary] = await Promise.all([
    import(/* @vite-ignore */ new URL('tarvex.mjs', dir).href).then((m) => m.default),
    fetch(new URL('tarvex.wasm', dir)).then((r) => {
      if (!r.ok) throw new Error(`tarvex.wasm: ${r.status} ${r.statusText}`);
      return r.arrayBuffer();
    }),
  ]);
  const listeners = { onMessageBytes: null };
  const mod = await factory({
    wasmBinary,
    locateFile: (path) => new URL(path, dir).href,
    print: () => {},
    printErr: () => {},
  });
  const FS = mod.FS;
  try {
    FS.mkdir(RUN_DIR);
  } catch {
    // already there
  }
  FS.chdir(RUN_DIR);
  // Pass on every write to the runtime message file as it happens.
  const write = FS.write;
  FS.write = function (stream, buffer, offset, length, position, canOwn) {
    const n = write.call(this, stream, buffer, offset, length, position, canOwn);
    if (listeners.onMessageBytes && stream.path && stream.path.endsWith(listeners.msgName))
      listeners.onMessageBytes(buffer.slice(offset, offset + length));
    return n;
  };
  const tgo = mod.cwrap ? mod.cwrap('TGO', 'number', ['number']) : (v) => mod._TGO(v);
  return { mod, FS, tgo, listeners };
}

const latin1 = new TextDecoder('latin1');

function clearRunDir(FS) {
  for (const name of FS.readdir(RUN_DIR)) {
    if (name === '.' || name === '..') continue;
    try {
      FS.unlink(`${RUN_DIR}/${name}`);
    } catch {
      // not a plain file: left alone
    }
  }
}

function readFile(FS, name) {
  try {
    return FS.readFile(`${RUN_DIR}/${name}`);
  } catch {
    return new Uint8Array(0);
  }
}

async function run({ id, name, input, base }) {
  if (!enginePromise) enginePromise = loadEngine(base);
  let engine;
  try {
    engine = await enginePromise;
  } catch (e) {
    enginePromise = null;
    postMessage({ type: 'failed', id, error: `The engine could not be loaded: ${e.message || e}` });
    return;
  }
  const { FS, tgo, listeners } = engine;
  const names = outputNames(name);
  const t0 = performance.now();
  clearRunDir(FS);
  FS.writeFile(`${RUN_DIR}/${name}`, input);
  const namesDat = `${name}\n${names.out}\n${names.plt}\n${names.msg}\n`;
  FS.writeFile(`${RUN_DIR}/NAMES.DAT`, namesDat);
  listeners.msgName = names.msg;
  listeners.onMessageBytes = (bytes) => postMessage({ type: 'message', id, text: latin1.decode(bytes) });
  let rc;
  try {
    rc = tgo(INTERFACE_VERSION);
  } catch (e) {
    listeners.onMessageBytes = null;
    enginePromise = null; // an aborted module is not used again
    postMessage({ type: 'failed', id, error: `The engine stopped without a return value: ${e.message || e}` });
    return;
  }
  listeners.onMessageBytes = null;
  const ms = performance.now() - t0;
  const files = { out: readFile(FS, names.out), plt: readFile(FS, names.plt), msg: readFile(FS, names.msg) };
  postMessage({ type: 'done', id, rc, files, names, namesDat, ms }, [files.out.buffer, files.plt.buffer, files.msg.buffer]);
}

self.onmessage = (e) => {
  if (e.data && e.data.type === 'run') run(e.data);
};
