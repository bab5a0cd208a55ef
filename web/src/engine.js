// The page's side of the engine worker: one run at a time, its runtime
// messages as they come, its result as a promise.

const latin1 = new TextDecoder('latin1');

export { statusLine } from './return-value.js';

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
