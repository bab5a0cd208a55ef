// The study view: one or two values of the problem varied over ranges, every
// combination run in the page on as many engine workers as the machine has
// cores, and the head deflection and maximum moment of each load case plotted
// against them.

import { el, numberText, nextId } from './dom.js';
import { Engine } from './engine.js';
import { writeProblem } from './keyword-file.js';
import { readResults } from './results.js';
import { plotView } from './plot-view.js';

let getState = null;
let box = null;
let engines = [];
let studying = false;

const encoder = (text) => Uint8Array.from(text, (c) => (c.charCodeAt(0) < 256 ? c.charCodeAt(0) : 63));

function valueAt(p, path) {
  return path.split('.').reduce((o, k) => (o == null ? undefined : o[k]), p);
}

// A varied value: a property of a layer that changes with depth becomes uniform.
function setValue(p, path, v) {
  const keys = path.split('.');
  const last = keys.pop();
  keys.reduce((o, k) => o[k], p)[last] = v;
}

// The values of the forms that can be varied: every number field, named by
// its part of the problem and its label.
function choices() {
  const forms = document.getElementById('problem-forms');
  const p = getState().problem;
  const out = [];
  for (const f of forms.querySelectorAll('.field[data-field]')) {
    const path = f.dataset.field;
    if (!f.querySelector('input[inputmode="decimal"]') || typeof valueAt(p, path) !== 'number') continue;
    const row = f.closest('tr[data-field^="loads."]');
    const card = f.closest('fieldset.card, fieldset.part');
    // A section or layer is named by its number alone ("Section 1"): its type,
    // which its legend goes on to say, would crowd out the value's own label.
    const legend = card?.querySelector(':scope > legend')?.textContent || '';
    const where = row ? `Load case ${Number(row.dataset.field.split('.')[1]) + 1}` : legend.split(':')[0];
    out.push({ path, label: `${where} — ${f.querySelector('label').textContent}`, unit: f.querySelector('.unit')?.textContent || '' });
  }
  for (const tr of forms.querySelectorAll('table.layer-props tr[data-field]')) {
    const path = tr.dataset.field;
    const v = valueAt(p, path);
    const layer = Number(path.split('.')[1]) + 1;
    out.push({ path, label: `Layer ${layer} — ${tr.querySelector('th').textContent} (uniform over the layer)`, unit: tr.lastElementChild.textContent, start: Array.isArray(v) ? v[0] : v });
  }
  // The load cases' conditions and the section lengths first: what is varied most.
  const rank = (c) => (/^loads\./.test(c.path) ? 0 : /^sections\.\d+\.length$/.test(c.path) ? 1 : /^soil_layers\./.test(c.path) ? 2 : /^sections\./.test(c.path) ? 3 : 4);
  return out.map((c, i) => [rank(c), i, c]).sort((x, y) => x[0] - y[0] || x[1] - y[1]).map((x) => x[2]);
}

function linspace(a, b, n) {
  if (n <= 1) return [a];
  return Array.from({ length: n }, (_, i) => Number((a + ((b - a) * i) / (n - 1)).toPrecision(10)));
}

function parse(input) {
  const v = Number(input.value.trim());
  return input.value.trim() !== '' && Number.isFinite(v) ? v : NaN;
}

// One varied value: which one, from, to, how many values.
function variableRow(name, list, optional, count) {
  const id = nextId('study');
  const sel = el('select', { id, 'data-study': `${name}-path` });
  if (optional) sel.append(el('option', { value: '' }, '— none —'));
  for (const c of list) sel.append(el('option', { value: c.path }, `${c.label}${c.unit ? ` (${c.unit})` : ''}`));
  const from = el('input', { type: 'text', inputmode: 'decimal', 'aria-label': `${name}: from`, 'data-study': `${name}-from` });
  const to = el('input', { type: 'text', inputmode: 'decimal', 'aria-label': `${name}: to`, 'data-study': `${name}-to` });
  const n = el('input', { type: 'text', inputmode: 'numeric', value: String(count), 'aria-label': `${name}: number of values`, 'data-study': `${name}-count` });
  const fill = () => {
    const c = list.find((x) => x.path === sel.value);
    const v = c ? (c.start ?? valueAt(getState().problem, c.path)) : NaN;
    from.value = Number.isFinite(v) ? String(Number((v === 0 ? 0 : v * 0.5).toPrecision(4))) : '';
    to.value = Number.isFinite(v) ? String(Number((v === 0 ? 1 : v * 1.5).toPrecision(4))) : '';
    from.disabled = to.disabled = n.disabled = !c;
  };
  sel.addEventListener('change', fill);
  fill();
  return { parts: [el('label', { for: id }, name), sel, from, to, n], sel, from, to, n, list };
}

function render() {
  box.replaceChildren();
  const state = getState();
  if (!state.problem) {
    box.append(el('p', { class: 'empty' }, 'A study varies the values of a problem in the forms: open a keyword input file, an example or a new problem.'));
    return;
  }
  const list = choices();
  const a = variableRow('First value', list, false, 5);
  const b = variableRow('Second value', list, true, 2);
  const cores = navigator.hardwareConcurrency || 2;
  const go = el('button', { type: 'button', class: 'primary', id: 'run-study' }, 'Run the study');
  const progress = el('progress', { max: 1, value: 0, 'aria-label': 'Runs of the study done' });
  const note = el('span', { id: 'study-status', role: 'status' }, `Runs on ${cores} engine workers, one per core.`);
  const form = el('div', { class: 'study-form', role: 'group', 'aria-label': 'Values to vary' },
    el('span'), el('strong', {}, 'Value of the problem'), el('strong', {}, 'From'), el('strong', {}, 'To'), el('strong', {}, 'Values'),
    ...a.parts, ...b.parts, el('div', { class: 'study-actions' }, go, progress, note));
  const out = el('div', { id: 'study-results' });
  box.append(form, out);
  go.addEventListener('click', () => runStudy(a, b, { go, progress, note, out, cores }));
}

async function runStudy(a, b, ui) {
  if (studying) return;
  const state = getState();
  const va = a.list.find((c) => c.path === a.sel.value);
  const vb = b.list.find((c) => c.path === b.sel.value);
  const range = (r) => {
    const n = Math.round(parse(r.n));
    return [parse(r.from), parse(r.to), n];
  };
  const [a0, a1, na] = range(a);
  const [b0, b1, nb] = vb ? range(b) : [0, 0, 1];
  if (![a0, a1, b0, b1].every(Number.isFinite) || !(na >= 1 && na <= 200) || !(nb >= 1 && nb <= 20)) {
    ui.note.textContent = 'Give each value a range of numbers, from 1 to 200 values for the first and 1 to 20 for the second.';
    return;
  }
  if (vb && vb.path === va.path) {
    ui.note.textContent = 'Choose two different values, or none for the second.';
    return;
  }
  const xs = linspace(a0, a1, na);
  const ys = vb ? linspace(b0, b1, nb) : [null];
  const base = structuredClone(state.problem);
  const name = state.inputName || 'problem.dat';
  const jobs = [];
  for (const y of ys) for (const x of xs) jobs.push({ x, y });
  studying = true;
  ui.go.disabled = true;
  ui.progress.max = jobs.length;
  ui.progress.value = 0;
  ui.out.replaceChildren();
  delete document.body.dataset.studyDone;
  while (engines.length < ui.cores) engines.push(new Engine());
  const t0 = performance.now();
  let next = 0;
  let done = 0;
  const worker = async (engine) => {
    while (next < jobs.length) {
      const job = jobs[next++];
      const p = structuredClone(base);
      setValue(p, va.path, job.x);
      if (vb) setValue(p, vb.path, job.y);
      try {
        const r = await engine.run(name, encoder(writeProblem(p).text));
        job.rc = r.rc;
        const res = r.rc > 0 ? null : readResults(r.plot, r.report);
        job.summary = res ? res.summary : [];
        job.units = res?.units;
      } catch (e) {
        job.rc = null;
        job.error = e.message;
        job.summary = [];
      }
      ui.progress.value = ++done;
      ui.note.textContent = `${done} of ${jobs.length} runs`;
    }
  };
  await Promise.all(engines.slice(0, Math.min(ui.cores, jobs.length)).map(worker));
  const ms = performance.now() - t0;
  studying = false;
  ui.go.disabled = false;
  const failed = jobs.filter((j) => !(j.rc <= 0)).length;
  ui.note.textContent = `${jobs.length} runs on ${Math.min(ui.cores, jobs.length)} workers in ${(ms / 1000).toFixed(2)} s` +
    (failed ? `; ${failed} stopped on an error (no point drawn for them, the table gives their return values).` : '.');
  showStudy(ui.out, jobs, xs, ys, va, vb);
  document.body.dataset.studyMs = ms.toFixed(0);
  document.body.dataset.studyDone = String(jobs.length);
}

function showStudy(out, jobs, xs, ys, va, vb) {
  const u = jobs.find((j) => j.units)?.units || {};
  const cases = Math.max(0, ...jobs.map((j) => j.summary.length));
  const xLabel = `${va.label}${va.unit ? ` (${va.unit})` : ''}`;
  const series = (key) => {
    const s = [];
    for (let c = 0; c < cases; c++) {
      for (const y of ys) {
        const row = jobs.filter((j) => j.y === y);
        s.push({
          label: `Load case ${c + 1}${vb ? `, ${vb.label.split(' — ').pop()} = ${numberText(y)}` : ''}`,
          x: xs,
          y: xs.map((x) => row.find((j) => j.x === x)?.summary[c]?.[key] ?? null),
          points: true,
        });
      }
    }
    return s;
  };
  const grid = el('section', { class: 'result-part plots-grid', 'aria-label': 'Study results' },
    plotView({ name: 'study-deflection', title: 'Pile-head deflection', xLabel, yLabel: `Head deflection (${u.L})`, series: series('head_deflection') }, 560),
    plotView({ name: 'study-moment', title: 'Maximum bending moment', xLabel, yLabel: `Maximum moment (${u.M})`, series: series('max_moment') }, 560));
  const t = el('table', { class: 'results-table' });
  t.append(el('caption', {}, 'Every run of the study'));
  const head = [va.label, ...(vb ? [vb.label] : []), 'Return value'];
  for (let c = 0; c < cases; c++) head.push(`Head deflection, case ${c + 1}`, `Maximum moment, case ${c + 1}`);
  t.append(el('thead', {}, el('tr', {}, head.map((h) => el('th', { scope: 'col' }, h)))));
  const body = el('tbody');
  for (const j of jobs) {
    const cells = [numberText(j.x), ...(vb ? [numberText(j.y)] : []), j.rc === null ? j.error : String(j.rc)];
    for (let c = 0; c < cases; c++) cells.push(numberText(j.summary[c]?.head_deflection), numberText(j.summary[c]?.max_moment));
    body.append(el('tr', { class: j.rc > 0 || j.rc === null ? 'fail' : null }, cells.map((x) => el('td', {}, x))));
  }
  t.append(body);
  out.append(grid, el('section', { class: 'result-part scroll' }, t));
}

export function setupStudy(container, state) {
  box = container;
  getState = state;
  // The choices follow the forms: drawn again each time the screen is shown.
  const panel = document.getElementById('panel-study');
  new MutationObserver(() => {
    if (!panel.hidden && !studying) render();
  }).observe(panel, { attributes: true, attributeFilter: ['hidden'] });
  render();
}
