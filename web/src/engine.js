// The page's side of the engine worker: one run at a time, its runtime
// messages as they come, its result as a promise.

const latin1 = new TextDecoder('latin1');

// What a return value of TGO means, in the words of `tarvex run`.
export function meaning(rc) {
  if (rc === 0) return 'The analysis ended normally.';
  if (rc === -300) return 'The analysis ended normally with several warnings (see the report).';
  if (rc < 0) return `The analysis ended normally with warning ${rc} (see the report).`;
  if (rc === 99) return 'The engine rejected the interface version.';
  if (rc === 999) return 'The analysis stopped on the internal error of the soil strength lookup.';
  if (rc > 100 && rc < 200) return `The analysis stopped on input error No. ${rc - 100}.`;
  if (rc > 200 && rc < 300) return `The analysis stopped on runtime error No. ${rc - 200}.`;
  return `The engine returned ${rc}.`;
}

export const statusLine = (rc) => `${meaning(rc)} (return value ${rc})`;

export class Engine {
  constructor() {
    this.worker = new Worker(new URL('./engine-worker.js', import.meta.url), { type: 'module' });
    this.nextId = 1;
    this.pending = new Map();
    this.worker.onmessage = (e) => this.receive(e.data);
  }

  receive(m) {
    const run = this.pending.get(m.id);
    if (!run) return;
    if (m.type === 'message') run.onMessage?.(m.text);
    else if (m.type === 'failed') {
      this.pending.delete(m.id);
      run.reject(new Error(m.error));
    } else if (m.type === 'done') {
      this.pending.delete(m.id);
      run.resolve({
        rc: m.rc,
        ms: m.ms,
        names: m.names,
        namesDat: m.namesDat,
        bytes: m.files,
        report: latin1.decode(m.files.out),
        plot: latin1.decode(m.files.plt),
        messages: latin1.decode(m.files.msg),
      });
    }
  }

  // Runs the input file NAME (bytes); onMessage gets the runtime messages as they are written.
  run(name, input, onMessage) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, onMessage });
      const base = new URL('./', document.baseURI).href;
      this.worker.postMessage({ type: 'run', id, name, input, base });
    });
  }
}
