// The browser application in Debian's Chromium, on the built folder served on
// 127.0.0.1: its output files against native `tarvex run`, its plots, an input
// error beside its field, a keyword file it wrote, and text from a file.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { siteAndBrowser, readyPage, nativeRun, withoutDate, openFile, openAndRun, download, plotHasDrawn, TOP, TARVEX } from './harness.js';

const EXAMPLES = path.join(TOP, 'examples');
const it = siteAndBrowser();

const freshPage = () => readyPage(it.browser.context, it.site.url);

// The line of `tarvex run` that tells the return value and its meaning.
function nativeStatus(file) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvex-status-'));
  fs.copyFileSync(file, path.join(dir, path.basename(file)));
  let out;
  try {
    out = execFileSync(TARVEX, ['run', path.join(dir, path.basename(file))], { encoding: 'latin1' });
  } catch (e) {
    out = e.stdout;
  }
  fs.rmSync(dir, { recursive: true, force: true });
  return out.split('\n').find((l) => l.includes('(return value'));
}

async function assertSameAsNative(page, file, nativeFrom = file) {
  const native = nativeRun(nativeFrom, path.basename(file));
  const stem = path.basename(file).replace(/\.[^.]*$/, '');
  for (const kind of ['out', 'plt', 'msg']) {
    const d = await download(page, `#download-${kind}`);
    assert.equal(d.name, `${stem}.${kind}`);
    if (kind === 'out') assert.equal(withoutDate(d.bytes), withoutDate(native.out), `${stem}.out differs`);
    else assert.ok(Buffer.compare(d.bytes, native[kind]) === 0, `${stem}.${kind} differs from tarvex run`);
  }
}

// Every example: the three input formats, US and SI units, LRFD, cyclic
// loading, nonlinear sections of every kind, p-y curves with a length study
// and a stiffness matrix.
const COMPARED = fs.readdirSync(EXAMPLES).filter((f) => f.endsWith('.dat')).sort();

test('opened through the file input and run, each example gives the files of tarvex run', async () => {
  const page = await freshPage();
  for (const name of COMPARED) {
    const file = path.join(EXAMPLES, name);
    const status = await openAndRun(page, file);
    assert.equal(status, nativeStatus(file), name);
    await assertSameAsNative(page, file);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('every plot of a run has drawn, with a table of its numbers', async () => {
  const page = await freshPage();
  await openAndRun(page, path.join(EXAMPLES, 'pipe_clay_over_sand_study_us.dat'));
  for (const name of ['deflection', 'slope', 'moment', 'shear', 'soil-reaction', 'soil-modulus', 'py-curves', 'moment-curvature', 'bending-stiffness', 'length-study'])
    assert.ok(await plotHasDrawn(page, name), `plot ${name} is blank`);
  await page.click('[data-plot="moment"] details summary');
  await page.locator('[data-plot="moment"] .plot-numbers tbody tr').first().waitFor();
  const rows = await page.locator('[data-plot="moment"] .plot-numbers tbody tr').count();
  assert.ok(rows > 50, `the moment table has ${rows} rows`);
  const study = await page.locator('[data-plot="length-study"]').count();
  assert.equal(study, 1);

  await openAndRun(page, path.join(EXAMPLES, 'lrfd_drilled_shaft_us.dat'));
  assert.ok(await plotHasDrawn(page, 'lrfd'), 'plot lrfd is blank');
  const results = await page.locator('.results-table tr.fail td:nth-child(7)').allTextContents();
  assert.deepEqual(results, ['FAIL']);
  await page.close();
});

test('a bad value in a form gives the engine\'s input error beside that field', async () => {
  const page = await freshPage();
  await openFile(page, path.join(EXAMPLES, 'soft_clay_free_head_us.dat'));
  const field = page.locator('[data-field="options.increments"]');
  await field.locator('input').fill('10');
  await page.click('#run');
  await page.waitForFunction(() => /return value/.test(document.querySelector('#status').textContent));
  assert.equal(await page.textContent('#status'), 'The analysis stopped on input error No. 55. (return value 155)');
  const error = field.locator('.field-error');
  assert.ok(await error.isVisible());
  assert.match(await error.textContent(), /Input Data Error No\. 55[\s\S]*less than 40/);
  assert.equal(await field.locator('input').getAttribute('aria-invalid'), 'true');

  // A value the engine cannot read names its line: the page finds the field of that line.
  await field.locator('input').fill('100');
  const title = page.locator('[data-field="soil_layers.0.eps50"] input').first();
  await title.fill('0.02');
  await page.click('#run');
  await page.waitForFunction(() => /return value 0\)/.test(document.querySelector('#status').textContent));
  assert.equal(await page.locator('.field-error:visible').count(), 0);
  await page.close();
});

test('the keyword file the page saves is read by tarvex run to the same result', async () => {
  const page = await freshPage();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvex-saved-'));
  for (const name of ['lrfd_drilled_shaft_us.dat', 'square_prestressed_pile_us.dat', 'pipe_clay_over_sand_study_us.dat']) {
    await openFile(page, path.join(EXAMPLES, name));
    const saved = await download(page, '#save-input');
    assert.equal(saved.name, name);
    const file = path.join(dir, name);
    fs.writeFileSync(file, saved.bytes);
    const fromSaved = nativeRun(file);
    const fromOriginal = nativeRun(path.join(EXAMPLES, name));
    assert.equal(withoutDate(fromSaved.out), withoutDate(fromOriginal.out), name);
    assert.ok(Buffer.compare(fromSaved.plt, fromOriginal.plt) === 0, name);
  }

  // An earlier format, converted by opening and saving it.
  await openFile(page, path.join(EXAMPLES, 'soft_clay_free_head_us.dat'));
  const shear = page.locator('[data-field="loads.0.shear"] input[type="text"]');
  await shear.fill('20000');
  await page.click('#run');
  await page.waitForFunction(() => /return value/.test(document.querySelector('#status').textContent));
  const saved = await download(page, '#save-input');
  assert.match(saved.bytes.toString('latin1'), /^1 1 20000\.0 /m);
  const file = path.join(dir, 'soft_clay_free_head_us.dat');
  fs.writeFileSync(file, saved.bytes);
  await assertSameAsNative(page, file);
  fs.rmSync(dir, { recursive: true, force: true });
  await page.close();
});

test('every section type and soil model opens in the forms, each section with its drawing', async () => {
  const page = await freshPage();
  await openFile(page, path.join(TOP, 'tests/input/fixtures/complete.dat'));
  await page.waitForSelector('[data-field="soil_layers.16"]');
  const sections = await page.locator('fieldset.card[data-field^="sections."] > legend').allTextContents();
  const types = await page.locator('[data-field$=".record"] select').evaluateAll((ss) => ss.map((s) => s.value));
  assert.equal(sections.length, 16);
  // 15 section types (type 3 twice, filled and void) and 17 soil models, each chosen in its card.
  assert.equal(new Set(types.filter((t) => !/^(Shear|Deflection)/.test(t))).size, 15 + 17);
  assert.equal(await page.locator('[data-drawing^="section-"] svg').count(), 16);
  assert.equal(await page.locator('[data-drawing="soil-profile"] svg rect').count() >= 17, true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a run of a problem replaced while it ran is not shown', async () => {
  const page = await readyPage(it.browser.context, it.site.url, { holdEngine: true });
  await openFile(page, path.join(EXAMPLES, 'lrfd_drilled_shaft_us.dat'));
  // The engine's answer is held until the next file is open: the run ends after its problem was replaced.
  await page.click('#run');
  await openFile(page, path.join(EXAMPLES, 'soft_clay_free_head_us.dat'));
  await page.evaluate(() => window.releaseEngine());
  await page.waitForFunction(() => document.body.dataset.droppedRuns === '1');
  assert.equal(await page.textContent('#status'), 'Ready to run.');
  assert.equal(await page.getAttribute('#download-out', 'aria-disabled'), 'true');
  assert.equal(await page.textContent('#messages'), '');
  await page.click('#run');
  await page.waitForFunction(() => /return value/.test(document.querySelector('#status').textContent));
  assert.equal(await page.textContent('#status'), 'The analysis ended normally. (return value 0)');
  assert.ok(!(await page.textContent('#messages')).includes('LRFD'));
  assert.equal((await download(page, '#download-out')).name, 'soft_clay_free_head_us.out');
  assert.equal(await page.locator('[data-plot="lrfd"]').count(), 0);
  await page.close();
});

// The numbered records from "Line 6" on: the pile response, the same whatever the format.
const response = (plt) => plt.toString('latin1').split('\n').filter((l) => Number((l.match(/Line ?(\d+)/) || [])[1]) >= 6).join('\n');

// Every earlier-format file of the examples and test inputs, and the page's own
// earlier-format inputs: sections of modes 3 and 5, user-input p-y curves, the
// soil models whose values those formats leave at zero, both formats.
const EARLIER_INPUTS = path.join(path.dirname(new URL(import.meta.url).pathname), 'earlier-formats');
function earlierFormatFiles() {
  const walk = (dir) =>
    fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => (e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]));
  const files = [EXAMPLES, path.join(TOP, 'tests/input/fixtures'), EARLIER_INPUTS].flatMap(walk);
  return files.filter((f) => f.endsWith('.dat') && !/^\s*(\uFEFF)?TARVEX6/i.test(fs.readFileSync(f, 'latin1').slice(0, 16))).sort();
}

test('an earlier-format file, opened and saved, becomes a keyword file with the same pile response', async () => {
  const page = await freshPage();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvex-converted-'));
  const files = earlierFormatFiles();
  assert.ok(files.length >= 10, files.join(' '));
  let converted = 0;
  for (const file of files) {
    const name = path.basename(file);
    const status = nativeStatus(file);
    if (!/ended normally/.test(status) || /frozen_layer_above_others/.test(name)) continue;
    await openFile(page, file);
    await page.waitForFunction(() => document.body.dataset.converted);
    assert.equal(await page.evaluate(() => document.body.dataset.converted), 'yes', `${name}: ${await page.textContent('#problem-forms .note')}`);
    const saved = await download(page, '#save-input');
    assert.ok(saved.bytes.toString('latin1').startsWith('TARVEX6\n'));
    const keyword = path.join(dir, name);
    fs.writeFileSync(keyword, saved.bytes);
    assert.equal(nativeStatus(keyword), status, name);
    // The moment-capacity mode writes no pile response: its whole plot file is compared.
    const records = (plt) => response(plt) || plt.toString('latin1');
    assert.equal(records(nativeRun(keyword).plt), records(nativeRun(file).plt), name);
    converted++;
  }
  assert.ok(converted >= 10, `${converted} files converted`);
  // Concrete sections in the earlier form stop the engine (no bar modulus): the file runs as it is, and the page says why.
  await openFile(page, path.join(TOP, 'tests/input/fixtures/previous_format_all_records.dat'));
  await page.waitForFunction(() => document.body.dataset.converted);
  assert.equal(await page.evaluate(() => document.body.dataset.converted), 'no');
  assert.match(await page.textContent('#problem-forms .note'), /cannot take this one: section 1 of type 2 in the earlier form/);
  assert.ok(await page.isDisabled('#save-input'));
  // A frozen layer has no unit weight in the keyword format: one above other layers cannot drop it.
  await openFile(page, path.join(EARLIER_INPUTS, 'frozen_layer_above_others_v5.dat'));
  await page.waitForFunction(() => document.body.dataset.converted);
  assert.equal(await page.evaluate(() => document.body.dataset.converted), 'no');
  assert.match(await page.textContent('#problem-forms .note'), /cannot take this one: a unit weight in a frozen soil layer \(model 17\) above other layers/);
  fs.rmSync(dir, { recursive: true, force: true });
  await page.close();
});

test('a new problem runs, and text from a file stays text', async () => {
  const page = await freshPage();
  await page.click('#new-problem');
  await page.click('#run');
  await page.waitForFunction(() => /return value/.test(document.querySelector('#status').textContent));
  assert.match(await page.textContent('#status'), /ended normally/);
  assert.ok(await plotHasDrawn(page, 'deflection'));

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvex-markup-'));
  const text = fs.readFileSync(path.join(EXAMPLES, 'soft_clay_free_head_us.dat'), 'latin1').split('\n');
  text[2] = '<img src=x onerror="window.injected=1"><b>bold</b>';
  const file = path.join(dir, 'markup.dat');
  fs.writeFileSync(file, text.join('\n'), 'latin1');
  await openAndRun(page, file);
  await page.click('#tab-report');
  assert.equal(await page.locator('#report img, #report b, #problem-name img').count(), 0);
  assert.ok((await page.textContent('#report')).includes('<img src=x onerror="window.injected=1"><b>bold</b>'));
  assert.equal(await page.evaluate(() => window.injected), undefined);
  fs.rmSync(dir, { recursive: true, force: true });
  await page.close();
});

test('every control has a name a screen reader reads, and the screens change by keyboard', async () => {
  const page = await freshPage();
  await openAndRun(page, path.join(EXAMPLES, 'lrfd_drilled_shaft_us.dat'));
  await page.click('#tab-problem');
  const unnamed = await page.evaluate(() =>
    [...document.querySelectorAll('input, select, button, a[href], textarea')]
      .filter((c) => !(c.labels?.length || c.getAttribute('aria-label') || c.getAttribute('aria-labelledby') || c.textContent.trim()))
      .map((c) => c.outerHTML.slice(0, 80)),
  );
  assert.deepEqual(unnamed, []);
  await page.focus('#tab-problem');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-results');
  assert.ok(await page.locator('#panel-results').isVisible());
  await page.keyboard.press('End');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-study');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('Tab'); // the report panel
  await page.keyboard.press('Tab'); // its search field
  assert.equal(await page.evaluate(() => document.activeElement.id), 'report-search');
  await page.keyboard.type('LRFD Performance');
  await page.keyboard.press('Enter');
  assert.match(await page.textContent('#report-matches'), /^Match 1 of \d+/);
  await page.close();
});
