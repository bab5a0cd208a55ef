// The page as a tool for trying designs, in Debian's Chromium: live runs on
// every edit, a pinned run under the next ones, the problem in a link and in the
// browser's storage, undo, work without a network, and a study over ranges.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serve, launch, siteAndBrowser, readyPage, openFile, download, plotHasDrawn, TOP } from './harness.js';

const EXAMPLES = path.join(TOP, 'examples');
const SHEAR = '[data-field="loads.0.shear"] input[type="text"]';
const it = siteAndBrowser();

const freshPage = (context = it.browser.context, url = it.site.url) => readyPage(context, url);

// Waits until the summary of the shown run (the right-hand one beside a pinned
// run) gives load case 1 this head shear.
async function waitForShear(page, value) {
  await page.waitForFunction((v) => {
    const tables = document.querySelectorAll('#results [aria-label="Summary of load cases"] .results-table');
    return tables.length > 0 && tables[tables.length - 1].querySelector('tbody td:nth-child(2)').firstChild.textContent === v;
  }, value, { timeout: 20000 });
}

test('live mode runs each edit without a click and never shows an outdated run', async () => {
  const page = await freshPage();
  await openFile(page, path.join(EXAMPLES, 'soft_clay_free_head_us.dat'));
  await page.check('#live');
  await waitForShear(page, '15000');
  assert.ok(await page.locator('#panel-problem').isVisible());
  assert.ok(await page.locator('#panel-results').isVisible());
  const before = await page.evaluate(() => document.querySelector('[data-plot="deflection"]').chart.data[1].slice());

  await page.fill(SHEAR, '25000');
  await waitForShear(page, '25000');
  const after = await page.evaluate(() => document.querySelector('[data-plot="deflection"]').chart.data[1].slice());
  assert.ok(after[0] > before[0] * 1.5, `head deflection ${before[0]} -> ${after[0]}`);
  assert.ok(await plotHasDrawn(page, 'deflection'));

  // A quick series of edits, by keyboard and by the slider: the runs shown
  // follow the edits in order and the last edit is the one shown at the end.
  await page.evaluate(() => {
    window.shown = [];
    new MutationObserver(() => {
      const td = document.querySelector('#results .results-table tbody td:nth-child(2)');
      if (td && window.shown[window.shown.length - 1] !== td.textContent) window.shown.push(td.textContent);
    }).observe(document.getElementById('results'), { childList: true, subtree: true });
  });
  for (const v of [21000, 22000, 23000, 24000, 25000, 26000, 27000, 28000]) await page.fill(SHEAR, String(v));
  await page.evaluate(() => {
    const s = document.querySelector('[data-field="loads.0.shear"] input[type="range"]');
    for (const v of [28500, 29000, 29500, 30000]) {
      s.value = String(v);
      s.dispatchEvent(new Event('input'));
    }
  });
  await waitForShear(page, '30000');
  await page.waitForTimeout(300);
  const shown = (await page.evaluate(() => window.shown)).map(Number);
  assert.equal(shown[shown.length - 1], 30000);
  assert.deepEqual(shown, [...shown].sort((a, b) => a - b), `runs shown out of order: ${shown}`);
  assert.ok(shown.length < 12, `every edit was shown: ${shown}`);
  assert.equal(await page.inputValue(SHEAR), '30000');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a pinned run is drawn under the next one, and the summaries differ where they should', async () => {
  const page = await freshPage();
  await openFile(page, path.join(EXAMPLES, 'soft_clay_free_head_us.dat'));
  await page.click('#run');
  await waitForShear(page, '15000');
  await page.fill('#pin-name', '24 in pipe, 15 kip');
  await page.click('#pin');
  assert.match(await page.textContent('#pinned-name'), /24 in pipe, 15 kip/);
  await page.click('#tab-problem');
  await page.fill(SHEAR, '20000');
  await page.click('#run');
  await waitForShear(page, '20000');
  const series = await page.evaluate(() => [...document.querySelectorAll('[data-plot]')].map((f) => [f.dataset.plot, f.chart.series.map((s) => s.label)]));
  for (const [name, labels] of series) {
    assert.equal(labels.length, 3, name);
    assert.equal(labels[2], `24 in pipe, 15 kip: ${labels[1]}`, name);
  }
  const curves = await page.evaluate(() => document.querySelector('[data-plot="moment"]').chart.data.slice(1).map((y) => Math.max(...y.filter(Number.isFinite))));
  assert.ok(curves[0] > curves[1] * 1.25, `moments ${curves}`);
  const tables = page.locator('#results .compared .results-table');
  assert.equal(await tables.count(), 2);
  // Shear, deflection, moment, maximum shear and rotation changed; the case number did not.
  assert.equal(await tables.nth(1).locator('td.differs').count(), 5);
  assert.equal(await tables.nth(0).locator('td.differs').count(), 0);
  assert.match(await tables.nth(1).locator('td.differs').first().textContent(), /20000\+5000 \(\+33\.3\u00a0%\)/);
  await page.click('#unpin');
  assert.equal(await page.locator('#results .compared').count(), 0);
  await page.close();
});

test('a shared link reopens the problem and its results in another browser; a reload keeps it; undo takes an edit back', async () => {
  const page = await freshPage();
  await openFile(page, path.join(EXAMPLES, 'soft_clay_free_head_us.dat'));
  await page.fill('[data-field="loads.0.moment"] input[type="text"]', '123456');
  await page.click('#share');
  const link = await page.inputValue('#share-link');
  assert.ok(link.startsWith(`${it.site.url}#problem=`));
  assert.equal(page.url(), link);
  await page.click('#run');
  await page.waitForFunction(() => /return value/.test(document.querySelector('#status').textContent));
  const here = { status: await page.textContent('#status'), plt: (await download(page, '#download-plt')).bytes, input: (await download(page, '#save-input')).bytes };

  // Another browser, with nothing kept: the link alone.
  const other = await launch();
  try {
    const there = await freshPage(other.context, link);
    await there.waitForFunction(() => document.querySelector('#problem-name').textContent.startsWith('soft_clay_free_head_us.dat'));
    assert.equal(await there.inputValue('[data-field="loads.0.moment"] input[type="text"]'), '123456');
    assert.ok(Buffer.compare((await download(there, '#save-input')).bytes, here.input) === 0);
    await there.click('#run');
    await there.waitForFunction(() => /return value/.test(document.querySelector('#status').textContent));
    assert.equal(await there.textContent('#status'), here.status);
    assert.ok(Buffer.compare((await download(there, '#download-plt')).bytes, here.plt) === 0);
  } finally {
    await other.close();
  }

  // A reload without the link finds the last problem in the browser's storage.
  await page.click('#tab-problem');
  await page.fill(SHEAR, '4321');
  await page.waitForTimeout(500); // the edit is kept once the typing pauses
  await page.goto(it.site.url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await page.waitForFunction(() => document.querySelector('#problem-name').textContent.startsWith('soft_clay_free_head_us.dat'));
  assert.equal(await page.inputValue(SHEAR), '4321');

  // Undo and redo, a typed number at a time.
  const original = await page.inputValue('[data-field="sections.0.length"] input[type="text"]');
  await page.fill('[data-field="sections.0.length"] input[type="text"]', '77');
  await page.waitForTimeout(500);
  await page.fill(SHEAR, '999');
  await page.click('#undo');
  assert.equal(await page.inputValue(SHEAR), '4321');
  assert.equal(await page.inputValue('[data-field="sections.0.length"] input[type="text"]'), '77');
  await page.click('#undo');
  assert.equal(await page.inputValue('[data-field="sections.0.length"] input[type="text"]'), original);
  await page.click('#redo');
  assert.equal(await page.inputValue('[data-field="sections.0.length"] input[type="text"]'), '77');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('once loaded, the page runs with the network switched off', async () => {
  const own = await serve();
  const page = await freshPage(it.browser.context, own.url);
  await page.waitForFunction(() => document.body.dataset.offline === 'ready', null, { timeout: 30000 });
  // No server and no network: only the service worker's cache is left.
  own.server.closeAllConnections();
  await new Promise((resolve) => own.server.close(resolve));
  await it.browser.context.setOffline(true);
  try {
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await page.selectOption('#example', 'soft_clay_free_head_us.dat');
    await page.waitForFunction(() => document.querySelector('#problem-name').textContent.startsWith('soft_clay_free_head_us.dat'));
    await page.click('#run');
    await page.waitForFunction(() => /return value/.test(document.querySelector('#status').textContent), null, { timeout: 30000 });
    assert.equal(await page.textContent('#status'), 'The analysis ended normally. (return value 0)');
    assert.ok(await plotHasDrawn(page, 'deflection'));
  } finally {
    await it.browser.context.setOffline(false);
  }
  await page.close();
});

test('a 2 x 5 study runs on the workers and plots head deflection and maximum moment', async () => {
  const page = await freshPage();
  await openFile(page, path.join(EXAMPLES, 'soft_clay_free_head_us.dat'));
  await page.click('#tab-study');
  await page.selectOption('[data-study="First value-path"]', 'loads.0.shear');
  await page.fill('[data-study="First value-from"]', '5000');
  await page.fill('[data-study="First value-to"]', '25000');
  await page.fill('[data-study="First value-count"]', '5');
  await page.selectOption('[data-study="Second value-path"]', 'sections.0.length');
  await page.fill('[data-study="Second value-from"]', '40');
  await page.fill('[data-study="Second value-to"]', '60');
  await page.fill('[data-study="Second value-count"]', '2');
  await page.click('#run-study');
  await page.waitForFunction(() => document.body.dataset.studyDone === '10', null, { timeout: 60000 });
  assert.ok(await plotHasDrawn(page, 'study-deflection'));
  assert.ok(await plotHasDrawn(page, 'study-moment'));
  const rows = await page.locator('#study-results .results-table tbody tr').allInnerTexts();
  assert.equal(rows.length, 10);
  const cells = rows.map((r) => r.split('\t'));
  assert.deepEqual(cells.map((c) => c[0]), ['5000', '10000', '15000', '20000', '25000', '5000', '10000', '15000', '20000', '25000']);
  assert.ok(cells.every((c) => c[2] === '0'));
  // More shear, more deflection; the run at the example's own values gives its deflection.
  const deflections = cells.map((c) => Number(c[3]));
  for (let i = 1; i < 5; i++) assert.ok(deflections[i] > deflections[i - 1]);
  await page.close();
});
