// What the browser tests share: the built page served on 127.0.0.1, Debian's
// Chromium driven by playwright-core, and native `tarvex run` for comparison.

import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { before, after } from 'node:test';

export const TOP = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = process.env.TARVEX_WEB_DIR || path.join(TOP, 'build-web');
export const TARVEX = process.env.TARVEX_BIN || path.join(TOP, 'build/bin/tarvex');
export const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.dat': 'text/plain; charset=latin1',
  '.png': 'image/png',
};

// A static file server of the built folder, as `python3 -m http.server` would serve it.
export function serve(site = SITE) {
  const root = path.resolve(site);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) {
      res.writeHead(403).end();
      return;
    }
    if (file.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` })));
}

export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvex-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    acceptDownloads: true,
    viewport: { width: 1400, height: 1000 },
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The built page served and a browser for the tests of one file: started
// before the first, closed after the last. Returns { site, browser } once started.
export function siteAndBrowser() {
  const it = {};
  before(async () => {
    it.site = await serve();
    it.browser = await launch();
  });
  after(async () => {
    await it.browser?.close();
    it.site?.server.close();
  });
  return it;
}

// A new page of CONTEXT opened at URL, once the page is ready; the errors of
// its scripts collect in page.errors.
export async function readyPage(context, url, { holdEngine = false } = {}) {
  const page = await context.newPage();
  // With holdEngine, the engine worker's answers wait while window.holdEngine is
  // true and are delivered when releaseEngine() is called: a run can be kept
  // going for as long as a test needs, whatever the speed of the machine.
  if (holdEngine) {
    await page.addInitScript(() => {
      const held = [];
      window.holdEngine = true;
      window.releaseEngine = () => {
        window.holdEngine = false;
        held.splice(0).forEach((deliver) => deliver());
      };
      const NativeWorker = window.Worker;
      window.Worker = class extends NativeWorker {
        set onmessage(handler) {
          super.onmessage = (e) => (window.holdEngine ? held.push(() => handler(e)) : handler(e));
        }
      };
    });
  }
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  page.errors = errors;
  return page;
}

// Runs an input file with native `tarvex run` in a scratch folder, as the page
// names it (the input beside its outputs); returns the three files' bytes.
export function nativeRun(inputPath, name = path.basename(inputPath)) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvex-native-'));
  fs.copyFileSync(inputPath, path.join(dir, name));
  try {
    execFileSync(TARVEX, ['run', path.join(dir, name)], { stdio: 'ignore', env: { ...process.env } });
  } catch {
    // an error stop exits 1: its files are compared all the same
  }
  const stem = name.replace(/\.[^.]*$/, '');
  const read = (ext) => fs.readFileSync(path.join(dir, `${stem}.${ext}`));
  const out = { out: read('out'), plt: read('plt'), msg: read('msg') };
  fs.rmSync(dir, { recursive: true, force: true });
  return out;
}

// The date and time of the analysis are the one part that differs between two runs.
export function withoutDate(bytes) {
  return Buffer.from(bytes)
    .toString('latin1')
    .replace(/Date: .*Time: .*/g, 'Date: (date)     Time: (time)');
}

// Opens a file through the page's file input and waits until the page shows it.
export async function openFile(page, file) {
  await page.setInputFiles('#open-file', file);
  await page.waitForFunction((n) => document.querySelector('#problem-name').textContent.startsWith(n), path.basename(file));
}

// Opens a file through the page's file input and runs it; returns the status line.
export async function openAndRun(page, file) {
  await openFile(page, file);
  await page.click('#run');
  await page.waitForFunction(() => /\(return value -?\d+\)/.test(document.querySelector('#status').textContent), null, { timeout: 60000 });
  return page.textContent('#status');
}

// Clicks a download link and returns the file it gives. Headless Chromium now
// and then drops one of several downloads that a page starts in quick
// succession (about one in twenty here): a click whose download does not come
// is made again, up to three times.
export async function download(page, selector) {
  for (let attempt = 1; ; attempt++) {
    try {
      const [d] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }), page.click(selector)]);
      const p = await d.path();
      return { name: d.suggestedFilename(), bytes: fs.readFileSync(p) };
    } catch (e) {
      if (attempt === 3 || !/waiting for event "download"/.test(e.message)) throw e;
    }
  }
}

// True when the plot's canvas has drawn lines: more than a few pixels that are neither blank nor background.
export async function plotHasDrawn(page, name) {
  return page.evaluate((n) => {
    const c = document.querySelector(`[data-plot="${n}"] canvas`);
    if (!c || !c.width || !c.height) return false;
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let colored = 0;
    for (let i = 0; i < d.length; i += 4) {
      const [r, g, b, a] = [d[i], d[i + 1], d[i + 2], d[i + 3]];
      if (a > 0 && (Math.abs(r - g) > 40 || Math.abs(g - b) > 40 || Math.abs(r - b) > 40)) colored++;
    }
    return colored > 50;
  }, name);
}
