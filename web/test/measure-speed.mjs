// Speed of the browser application, measured in headless Chromium on the built
// folder served on 127.0.0.1 (a benchmark for web/README.md, not a test):
//   - first load to an interactive page (the Run control enabled by an example);
//   - the page's own files, compressed (gzip), besides the engine;
//   - from a click on Run to the redrawn plots, for typical examples (median of 10);
//   - live mode: from an edit (a section length) to the redrawn plots, over 20
//     edits of each typical example (median and 95th percentile);
//   - a study of 100 runs on 2 workers, against the same 100 runs one after the
//     other under tarvex-node.
//
//   node test/measure-speed.mjs        (after scripts/build-web)

import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { serve, launch, openFile, SITE, TOP } from './harness.js';

function gzipSize(dir, skip) {
  let total = 0;
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (skip(p)) continue;
    total += e.isDirectory() ? gzipSize(p, skip) : zlib.gzipSync(fs.readFileSync(p), { level: 9 }).length;
  }
  return total;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p95 = (xs) => [...xs].sort((a, b) => a - b)[Math.ceil(xs.length * 0.95) - 1];

const { server, url } = await serve();
const browser = await launch();
const page = await browser.context.newPage();

const loads = [];
for (let k = 0; k < 5; k++) {
  const t0 = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  loads.push(Date.now() - t0);
}
const nav = await page.evaluate(() => {
  const n = performance.getEntriesByType('navigation')[0];
  return { domInteractive: n.domInteractive, loadEventEnd: n.loadEventEnd };
});

const pageBytes = gzipSize(SITE, (p) => p.includes(`${path.sep}engine`) || p.includes(`${path.sep}examples`));
const engineBytes = gzipSize(path.join(SITE, 'engine'), () => false);

const rows = [];
for (const name of ['soft_clay_free_head_us.dat', 'lrfd_drilled_shaft_us.dat', 'pipe_clay_over_sand_study_us.dat']) {
  await openFile(page, path.join(TOP, 'examples', name));
  const clicks = [];
  const engine = [];
  for (let k = 0; k < 11; k++) {
    const ms = await page.evaluate(
      () =>
        new Promise((resolve) => {
          const status = document.querySelector('#status');
          const t0 = performance.now();
          const seen = new MutationObserver(() => {
            if (!/return value/.test(status.textContent)) return;
            seen.disconnect();
            // The plots are drawn when the next frame is painted.
            requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now() - t0)));
          });
          seen.observe(status, { childList: true, characterData: true, subtree: true });
          document.querySelector('#run').click();
        }),
    );
    if (k > 0) {
      clicks.push(ms);
      engine.push(Number(await page.evaluate(() => document.body.dataset.lastEngineMs)));
    }
  }
  rows.push({ name, click: median(clicks), engine: median(engine) });
}

// Live mode: each edit waits for its plots before the next.
const live = [];
await page.check('#live');
for (const name of ['soft_clay_free_head_us.dat', 'lrfd_drilled_shaft_us.dat', 'pipe_clay_over_sand_study_us.dat']) {
  await page.click('#tab-problem');
  await openFile(page, path.join(TOP, 'examples', name));
  await page.waitForFunction(() => document.body.dataset.lastLiveMs);
  const ms = [];
  const engineMs = [];
  for (let k = 0; k < 21; k++) {
    const t = await page.evaluate(
      (k) =>
        new Promise((resolve) => {
          delete document.body.dataset.lastLiveMs;
          const input = document.querySelector('[data-field="sections.0.length"] input[type="text"]');
          input.value = String(Number(input.value) * (k % 2 ? 1.02 : 0.98));
          input.dispatchEvent(new Event('input'));
          const d = document.body.dataset;
          const wait = () => (d.lastLiveMs ? resolve([Number(d.lastLiveMs), Number(d.lastEngineMs)]) : setTimeout(wait, 5));
          wait();
        }),
      k,
    );
    if (k > 0) {
      ms.push(t[0]);
      engineMs.push(t[1]);
    }
  }
  live.push({ name, median: median(ms), p95: p95(ms), engine: median(engineMs), engine95: p95(engineMs) });
}
await page.uncheck('#live');

// A study of 100 runs on 2 workers, and the same 100 problems under tarvex-node.
await openFile(page, path.join(TOP, 'examples', 'soft_clay_free_head_us.dat'));
await page.click('#tab-study');
await page.selectOption('[data-study="First value-path"]', 'loads.0.shear');
await page.fill('[data-study="First value-from"]', '5000');
await page.fill('[data-study="First value-to"]', '30000');
await page.fill('[data-study="First value-count"]', '100');
await page.evaluate(() => Object.defineProperty(navigator, 'hardwareConcurrency', { value: 2 }));
await page.click('#run-study');
await page.waitForFunction(() => document.body.dataset.studyDone === '100', null, { timeout: 120000 });
const studyMs = Number(await page.evaluate(() => document.body.dataset.studyMs));
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvex-study-'));
const text = fs.readFileSync(path.join(TOP, 'examples', 'soft_clay_free_head_us.dat'), 'latin1');
const files = [];
for (let k = 0; k < 100; k++) {
  const f = path.join(dir, `run${String(k).padStart(3, '0')}.dat`);
  fs.writeFileSync(f, text.replace(/^1 1 15000\.0 /m, `1 1 ${(5000 + (25000 * k) / 99).toFixed(4)} `), 'latin1');
  files.push(f);
}
const node = (inputs) => {
  const t0 = Date.now();
  try {
    execFileSync(process.execPath, [path.join(TOP, 'web/node/tarvex-node.mjs'), 'run', '--out', path.join(dir, 'out'), ...inputs], { stdio: 'ignore', env: { ...process.env, TARVEX_WASM: path.join(SITE, 'engine') } });
  } catch {
    // a run's error stop is counted all the same
  }
  return Date.now() - t0;
};
const oneRun = node(files.slice(0, 1));
const allRuns = node(files);
fs.rmSync(dir, { recursive: true, force: true });

console.log(`first load to an interactive page: median ${median(loads)} ms of ${loads.length} (DOM interactive ${nav.domInteractive.toFixed(0)} ms, load event ${nav.loadEventEnd.toFixed(0)} ms)`);
console.log(`page's own files: ${(pageBytes / 1024).toFixed(0)} KiB gzip; engine: ${(engineBytes / 1024).toFixed(0)} KiB gzip`);
for (const r of rows) console.log(`${r.name}: click on Run to redrawn plots ${r.click.toFixed(1)} ms (engine run in the worker ${r.engine.toFixed(1)} ms), median of 10`);

for (const r of live) console.log(`${r.name}: live mode, edit to redrawn plots ${r.median.toFixed(1)} ms median, ${r.p95.toFixed(1)} ms 95th percentile, of 20 edits (engine run ${r.engine.toFixed(1)} ms median, ${r.engine95.toFixed(1)} ms 95th percentile)`);
console.log(`study of 100 runs on 2 workers: ${studyMs} ms; tarvex-node, one after the other: ${allRuns} ms (${allRuns - oneRun} ms besides loading the engine and the first run), halved ${((allRuns - oneRun) / 2).toFixed(0)} ms`);

await browser.close();
server.close();
