// Speed of the browser application, measured in headless Chromium on the built
// folder served on 127.0.0.1 (a benchmark for web/README.md, not a test):
//   - first load to an interactive page (the Run control enabled by an example);
//   - the page's own files, compressed (gzip), besides the engine;
//   - from a click on Run to the redrawn plots, for typical examples (median of 10).
//
//   node test/measure-speed.mjs        (after scripts/build-web)

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, launch, SITE, TOP } from './harness.js';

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
  await page.setInputFiles('#open-file', path.join(TOP, 'examples', name));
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

console.log(`first load to an interactive page: median ${median(loads)} ms of ${loads.length} (DOM interactive ${nav.domInteractive.toFixed(0)} ms, load event ${nav.loadEventEnd.toFixed(0)} ms)`);
console.log(`page's own files: ${(pageBytes / 1024).toFixed(0)} KiB gzip; engine: ${(engineBytes / 1024).toFixed(0)} KiB gzip`);
for (const r of rows) console.log(`${r.name}: click on Run to redrawn plots ${r.click.toFixed(1)} ms (engine run in the worker ${r.engine.toFixed(1)} ms), median of 10`);

await browser.close();
server.close();
