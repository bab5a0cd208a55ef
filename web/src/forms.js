// The forms of the problem, built from the problem description: every record's
// fields with their units, the section types and soil models to choose from,
// lists of points as editable tables. Each field carries its path in the
// problem ("sections.0.diameter") so that an error can be shown beside it.

import { el, nextId } from './dom.js';
import { schema, newRecord, unitOf, recordTitle, sectionByRecord, soilByRecord, loadByRecord } from './problem.js';
import { sectionDrawing, soilProfileDrawing } from './drawings.js';

const LABELS = {
  fc: "Concrete strength f′c", aggregate_size: 'Maximum aggregate size', tensile_strength: 'Tensile strength',
  gamma: 'Effective unit weight γ', cohesion: 'Undrained shear strength c', eps50: 'Strain ε50', phi: 'Friction angle φ',
  k: 'Subgrade modulus k', qu: 'Uniaxial compressive strength qu', rqd: 'RQD', krm: 'krm', n60: 'SPT N60',
  qc: 'Cone tip resistance qc', gsi: 'Geological strength index GSI', sigma_ci: 'Intact rock strength σci', J: 'J',
  max_deflection: 'Deflection limit', tolerance: 'Convergence tolerance', increments: 'Pile increments',
  max_iterations: 'Maximum iterations', print_increment: 'Report every n-th node', num_cycles: 'Number of cycles',
  use_lrfd: 'LRFD analysis', compute_kmatrix: 'Pile-head stiffness matrix', use_tip_shear: 'Tip shear curve',
  use_soil_movement: 'Soil movements', use_py_modifiers: 'p-y multipliers', compute_ei_only: 'Bending stiffness only (no pile response)',
  print_summary_only: 'Summary only in the report', print_py_curves: 'Report p-y curves', compute_interaction: 'Interaction diagram',
  interaction_code: 'Interaction code', cyclic: 'Cyclic loading', units: 'Units', length: 'Section length',
  length_study: 'Head deflection against pile length', axial: 'Axial thrust', shear: 'Lateral shear', moment: 'Moment',
  slope: 'Head slope', rotational_stiffness: 'Rotational stiffness', deflection: 'Head deflection',
  phi_flexure: 'φ flexure', phi_shear: 'φ shear', name: 'Name', load_type: 'Load type', core_filled: 'Core filled with concrete',
  same_as_above: 'Same bars as the section above', positions: 'Bar positions', bars_per_bundle: 'Bars per bundle',
  strand_type: 'Strand type', strand_size: 'Strand size code', count: 'Number of strands', pattern: 'Pattern (0 circle, 1–2 square)',
  test_type: 'Test type (1 SPT, 2 CPT, 3 DMT, 4 PMT)', rock_type: 'Rock type', slope_angle: 'Ground slope angle', batter_angle: 'Pile batter angle',
  top: 'Top depth', bottom: 'Bottom depth', prestress_loss: 'Prestress loss (fraction)',
};

const human = (name) => LABELS[name] || name.replace(/_/g, ' ').replace(/^./, (c) => c.toUpperCase());

let ctx = null; // { state, onChange, container }

function units() {
  return ctx.state.problem.options?.units || 'USCS';
}

function changed() {
  ctx.onChange();
  refreshDrawings();
}

function rerender() {
  const y = window.scrollY;
  renderForms(ctx.container, ctx.state, ctx.onChange);
  window.scrollTo(0, y);
  ctx.onChange();
}

// ------------------------------------------------------------------ fields

function fieldBox(path, ...children) {
  return el('div', { class: 'field', 'data-field': path }, ...children, el('p', { class: 'field-error', role: 'alert', hidden: true }));
}

function parseNumber(text, kind) {
  const t = text.trim();
  if (kind === 'integer') return /^[+-]?\d+$/.test(t) ? Number(t) : NaN;
  return /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t) ? Number(t) : NaN;
}

// A number field: label, input, unit; the record's value changes as it is typed.
function numberField(path, label, quantity, kind, get, set) {
  const id = nextId('f');
  const unit = quantity ? unitOf(quantity, units()) : '';
  const input = el('input', { id, type: 'text', inputmode: 'decimal', value: get(), spellcheck: 'false', autocomplete: 'off' });
  const note = el('span', { class: 'unit', id: `${id}-unit` }, unit);
  if (unit) input.setAttribute('aria-describedby', `${id}-unit`);
  const box = fieldBox(path, el('label', { for: id }, label), input, note);
  const slider = SLIDERS.test(path) ? sliderFor(label, get(), input) : null;
  if (slider) box.append(slider);
  input.addEventListener('input', () => {
    const v = parseNumber(input.value, kind);
    const err = box.querySelector('.field-error');
    if (Number.isNaN(v)) {
      input.setAttribute('aria-invalid', 'true');
      err.textContent = kind === 'integer' ? 'Write a whole number.' : 'Write a number.';
      err.hidden = false;
      return;
    }
    input.removeAttribute('aria-invalid');
    err.hidden = true;
    if (slider && v >= Number(slider.min) && v <= Number(slider.max)) slider.value = String(v);
    set(v);
    changed();
  });
  return box;
}

// The numbers an engineer tries first: the pile-head conditions of the load
// cases and the length of each section. A slider beside each runs from zero to
// twice the value the field had when the forms were drawn (a section length
// from half to twice), and writes its value into the field as if typed.
const SLIDERS = /^(loads\.\d+\.(shear|moment|deflection|slope|stiffness)|sections\.\d+\.length)$/;

function sliderFor(label, value, input) {
  const v = Number(value) || 0;
  const length = /length/i.test(label);
  let lo = length ? v / 2 : Math.min(0, 2 * v);
  let hi = length ? 2 * v : Math.max(0, 2 * v);
  if (lo === hi) hi = lo + 1;
  const slider = el('input', { type: 'range', class: 'slider', min: lo, max: hi, step: (hi - lo) / 200, value: v, 'aria-label': `${label}: slider` });
  slider.addEventListener('input', () => {
    input.value = String(Number(Number(slider.value).toPrecision(4)));
    input.dispatchEvent(new Event('input'));
  });
  return slider;
}

function flagField(path, label, get, set, structural = false) {
  const id = nextId('f');
  const input = el('input', { id, type: 'checkbox', checked: !!get() });
  input.addEventListener('change', () => {
    set(input.checked);
    if (structural) rerender();
    else changed();
  });
  const box = fieldBox(path, input, el('label', { for: id }, label));
  box.classList.add('check');
  return box;
}

function selectField(path, label, options, get, set, structural = true) {
  const id = nextId('f');
  const sel = el('select', { id });
  for (const [value, text] of options) sel.append(el('option', { value: String(value), selected: String(get()) === String(value) }, text));
  sel.addEventListener('change', () => {
    set(sel.value);
    if (structural) rerender();
    else changed();
  });
  const box = fieldBox(path, el('label', { for: id }, label), sel);
  box.classList.add('choice');
  return box;
}

function textField(path, label, get, set) {
  const id = nextId('f');
  const input = el('input', { id, type: 'text', value: get(), maxlength: 256, spellcheck: 'false' });
  input.addEventListener('input', () => {
    set(input.value);
    changed();
  });
  const box = fieldBox(path, el('label', { for: id }, label), input);
  box.classList.add('choice');
  return box;
}

// One value of a record's field by its description.
function recordField(rec, f, path) {
  const p = `${path}.${f.name}`;
  const label = human(f.name);
  if (f.kind === 'flag') return flagField(p, label, () => rec[f.name], (v) => (rec[f.name] = v));
  if (f.kind === 'text') return textField(p, label, () => rec[f.name] ?? '', (v) => (rec[f.name] = v));
  return numberField(p, label, f.quantity, f.kind === 'integer' ? 'integer' : 'real', () => rec[f.name] ?? 0, (v) => (rec[f.name] = v));
}

// ------------------------------------------------------------------ tables of points

// An editable table of rows of numbers; columns from the description of the list.
function pointsTable(path, caption, columns, rows, options = {}) {
  const box = el('div', { class: 'points field', 'data-field': path });
  const table = el('table');
  table.append(el('caption', {}, caption));
  const head = el('tr', {}, el('th', { scope: 'col' }, 'No.'));
  columns.forEach((c) => {
    const unit = c.quantity ? unitOf(c.quantity, units()) : '';
    head.append(el('th', { scope: 'col' }, `${human(c.name)}${unit ? ` (${unit})` : ''}`));
  });
  head.append(el('th', { scope: 'col' }, el('span', { class: 'visually-hidden' }, 'Remove')));
  table.append(el('thead', {}, head));
  const body = el('tbody');
  const scalar = options.scalar;
  rows.forEach((row, r) => {
    const tr = el('tr', { 'data-field': `${path}.${r}` }, el('th', { scope: 'row' }, String(r + 1)));
    columns.forEach((c, k) => {
      const value = scalar ? row : row[k];
      const input = el('input', { type: 'text', inputmode: 'decimal', value: String(value), 'aria-label': `${caption}, row ${r + 1}, ${human(c.name)}`, spellcheck: 'false' });
      input.addEventListener('input', () => {
        const v = parseNumber(input.value, 'real');
        if (Number.isNaN(v)) {
          input.setAttribute('aria-invalid', 'true');
          return;
        }
        input.removeAttribute('aria-invalid');
        if (scalar) rows[r] = v;
        else row[k] = v;
        options.sync?.(rows);
        changed();
      });
      tr.append(el('td', {}, input));
    });
    const del = el('button', { type: 'button', class: 'small', 'aria-label': `Remove row ${r + 1} of ${caption}` }, '×');
    del.addEventListener('click', () => {
      rows.splice(r, 1);
      options.sync?.(rows);
      rerender();
    });
    tr.append(el('td', {}, del));
    body.append(tr);
  });
  table.append(body);
  const add = el('button', { type: 'button', class: 'small' }, `Add a row to ${caption.toLowerCase()}`);
  add.addEventListener('click', () => {
    const last = rows[rows.length - 1];
    rows.push(scalar ? (last ?? 0) : last ? [...last] : columns.map(() => 0));
    options.sync?.(rows);
    rerender();
  });
  box.append(table, add, el('p', { class: 'field-error', role: 'alert', hidden: true }));
  return box;
}

function columnsOf(recordName, fieldName) {
  return schema.records[recordName].fields.find((f) => f.name === fieldName).columns;
}

// A list part of the problem that may be left out of the file (None in the records).
function optionalList(path, title, recordName, fieldName, parent, options = {}) {
  const cols = columnsOf(recordName, fieldName);
  const has = parent[fieldName] !== null && parent[fieldName] !== undefined;
  const fs = el('fieldset', { class: 'part', 'data-field': path });
  fs.append(el('legend', {}, title));
  if (options.note) fs.append(el('p', { class: 'note' }, options.note));
  if (!options.always) {
    fs.append(flagField(`${path}.present`, `Include ${title.toLowerCase()}`, () => has, (v) => {
      parent[fieldName] = v ? [] : null;
    }, true));
  }
  if (has || options.always) fs.append(pointsTable(path, title, cols, parent[fieldName] || (parent[fieldName] = []), { scalar: cols.length === 1 }));
  fs.append(el('p', { class: 'field-error', role: 'alert', hidden: true }));
  return fs;
}

// ------------------------------------------------------------------ parts

function titlePart(p) {
  const fs = el('fieldset', { class: 'part', 'data-field': 'title' }, el('legend', {}, 'Title'));
  if (!p.title) p.title = ['', '', '', '', ''];
  for (let k = 0; k < 5; k++) fs.append(textField(`title.${k}`, `Title line ${k + 1}`, () => p.title[k] ?? '', (v) => (p.title[k] = v)));
  fs.append(el('p', { class: 'field-error', role: 'alert', hidden: true }));
  return fs;
}

function optionsPart(p) {
  if (!p.options) p.options = newRecord('Options');
  const o = p.options;
  const fs = el('fieldset', { class: 'part options', 'data-field': 'options' }, el('legend', {}, 'Options'));
  const grid = el('div', { class: 'grid' });
  for (const f of schema.records.Options.fields) {
    if (f.name === 'units') {
      grid.append(selectField('options.units', 'Units', [['USCS', 'US customary (lb, in, ft)'], ['SI', 'SI (kN, m, mm)'], ['GENERAL', 'Generic (F, L)']], () => o.units, (v) => (o.units = v)));
    } else if (f.name === 'interaction_code') {
      if (o.compute_interaction) grid.append(selectField('options.interaction_code', human(f.name), schema.interaction_codes.map((c) => [c, c]), () => o.interaction_code, (v) => (o.interaction_code = v), false));
    } else if (f.name === 'num_cycles') {
      if (o.cyclic) grid.append(recordField(o, f, 'options'));
    } else if (f.kind === 'flag') {
      const structural = ['use_lrfd', 'use_tip_shear', 'use_soil_movement', 'use_py_modifiers', 'compute_ei_only', 'print_py_curves', 'compute_interaction', 'cyclic'].includes(f.name);
      grid.append(flagField(`options.${f.name}`, human(f.name), () => o[f.name], (v) => (o[f.name] = v), structural));
    } else grid.append(recordField(o, f, 'options'));
  }
  fs.append(grid, el('p', { class: 'field-error', role: 'alert', hidden: true }));
  return fs;
}

const SECTION_NAMES = schema.sections.map((s) => [s.record, `${s.code} — ${recordTitle(s.record)}`]);

// A sub-record of a section (concrete, rebar layout, strands) with its own fields.
function subRecord(rec, path, title, skip = []) {
  const fs = el('fieldset', { class: 'sub', 'data-field': path }, el('legend', {}, title));
  const grid = el('div', { class: 'grid' });
  for (const f of schema.records[rec.record].fields) {
    if (skip.includes(f.name) || f.kind === 'list' || f.kind === 'record') continue;
    if (f.optional) continue;
    grid.append(recordField(rec, f, path));
  }
  fs.append(grid);
  return fs;
}

function concreteFields(sec, path) {
  const c = sec.concrete;
  const fs = subRecord(c, `${path}.concrete`, 'Concrete');
  const grid = fs.querySelector('.grid');
  grid.append(flagField(`${path}.concrete.tensile_strength.override`, 'Give the tensile strength', () => c.tensile_strength !== null, (v) => (c.tensile_strength = v ? 0 : null), true));
  if (c.tensile_strength !== null) grid.append(numberField(`${path}.concrete.tensile_strength`, 'Tensile strength', 'stress', 'real', () => c.tensile_strength, (v) => (c.tensile_strength = v)));
  fs.append(optionalList(`${path}.concrete.stress_strain`, 'Concrete stress-strain points', 'Concrete', 'stress_strain', c));
  return fs;
}

function rebarFields(sec, path) {
  const fs = el('fieldset', { class: 'sub', 'data-field': `${path}.rebar` }, el('legend', {}, 'Reinforcing bars'));
  const kind = sec.rebar === null ? 'none' : sec.rebar.layout.record;
  fs.append(selectField(`${path}.rebar.kind`, 'Bars', [['none', 'No bars'], ['RebarCircle', 'Bars on a circle'], ['RebarListed', 'Bars listed one by one']], () => kind, (v) => {
    if (v === 'none') sec.rebar = null;
    else {
      sec.rebar = sec.rebar || newRecord('Rebar');
      if (sec.rebar.layout.record !== v) sec.rebar.layout = newRecord(v);
    }
  }));
  if (sec.rebar) {
    fs.append(flagField(`${path}.rebar.same_as_above`, human('same_as_above'), () => sec.rebar.same_as_above, (v) => (sec.rebar.same_as_above = v)));
    const layout = sec.rebar.layout;
    fs.append(subRecord(layout, `${path}.rebar.layout`, kind === 'RebarCircle' ? 'Bars on a circle' : 'Bar steel'));
    if (layout.record === 'RebarListed') {
      const cols = schema.records.Bar.fields.map((f) => ({ name: f.name, quantity: f.quantity }));
      const rows = layout.bars.map((b) => cols.map((c) => b[c.name]));
      // The bar records follow the table's rows.
      const sync = (rs) => (layout.bars = rs.map((r) => Object.fromEntries([['record', 'Bar'], ...cols.map((c, k) => [c.name, c.name === 'size' ? Math.round(r[k]) : r[k]])])));
      fs.append(pointsTable(`${path}.rebar.layout.bars`, 'Bars', cols, rows, { sync }));
    }
  }
  return fs;
}

function strandFields(sec, path) {
  const fs = el('fieldset', { class: 'sub', 'data-field': `${path}.strands` }, el('legend', {}, 'Prestressing strands'));
  fs.append(selectField(`${path}.strands.kind`, 'Strands', [['StrandsAuto', 'Placed automatically'], ['StrandsManual', 'Listed one by one']], () => sec.strands.record, (v) => {
    if (sec.strands.record !== v) sec.strands = newRecord(v);
  }));
  fs.append(subRecord(sec.strands, `${path}.strands`, sec.strands.record === 'StrandsAuto' ? 'Strand pattern' : 'Strand steel'));
  if (sec.strands.record === 'StrandsManual') {
    const cols = schema.records.Strand.fields.map((f) => ({ name: f.name, quantity: f.quantity }));
    const rows = sec.strands.strands.map((s) => cols.map((c) => s[c.name]));
    const sync = (rs) => (sec.strands.strands = rs.map((r) => Object.fromEntries([['record', 'Strand'], ...cols.map((c, k) => [c.name, c.name === 'x' || c.name === 'y' ? r[k] : Math.round(r[k])])])));
    fs.append(pointsTable(`${path}.strands.strands`, 'Strands', cols, rows, { sync }));
  }
  return fs;
}

function userEiFields(sec, path) {
  const fs = el('fieldset', { class: 'sub', 'data-field': `${path}.curves` }, el('legend', {}, 'Bending stiffness curves, one per axial thrust'));
  sec.curves.forEach((c, k) => {
    const cp = `${path}.curves.${k}`;
    fs.append(numberField(`${cp}.thrust`, `Axial thrust of curve ${k + 1}`, 'force', 'real', () => c.thrust, (v) => (c.thrust = v)));
    fs.append(pointsTable(`${cp}.points`, `Curve ${k + 1}: moment and EI`, columnsOf('UserEICurve', 'points'), c.points));
  });
  const add = el('button', { type: 'button', class: 'small' }, 'Add a curve');
  add.addEventListener('click', () => {
    sec.curves.push({ record: 'UserEICurve', thrust: 0, points: [[0, 0]] });
    rerender();
  });
  fs.append(add);
  return fs;
}

function sectionCard(p, sec, i) {
  const path = `sections.${i}`;
  const desc = sectionByRecord(sec.record);
  const fs = el('fieldset', { class: 'card', 'data-field': path }, el('legend', {}, `Section ${i + 1}: ${recordTitle(sec.record)}`));
  const body = el('div', { class: 'card-body' });
  const left = el('div', { class: 'card-fields' });
  left.append(selectField(`${path}.record`, 'Section type', SECTION_NAMES, () => sec.record, (v) => {
    const fresh = newRecord(v);
    fresh.length = sec.length;
    p.sections[i] = fresh;
  }));
  const grid = el('div', { class: 'grid' });
  const elastic = desc.code === 11 || desc.code === 12;
  const shown = elastic
    ? ['length', 'shape', 'modulus', ...(desc.code === 12 ? ['plastic_moment_top', ...(sec.shape === 4 || sec.shape === 5 ? [] : ['plastic_moment_bottom'])] : []), ...schema.elastic_shape_fields[sec.shape]]
    : null;
  for (const f of schema.records[sec.record].fields) {
    if (f.kind === 'record' || f.kind === 'list') continue;
    if (elastic && !shown.includes(f.name)) continue;
    if (f.name === 'shape') {
      grid.append(selectField(`${path}.shape`, 'Shape', Object.entries(schema.elastic_shapes), () => sec.shape, (v) => (sec.shape = Number(v))));
      continue;
    }
    grid.append(recordField(sec, f, path));
  }
  left.append(grid);
  if (sec.concrete) left.append(concreteFields(sec, path));
  if ('rebar' in sec) left.append(rebarFields(sec, path));
  if (sec.strands) left.append(strandFields(sec, path));
  if (sec.curves) left.append(userEiFields(sec, path));
  const actions = el('div', { class: 'actions' });
  const del = el('button', { type: 'button', class: 'small', disabled: p.sections.length <= 1 }, `Remove section ${i + 1}`);
  del.addEventListener('click', () => {
    p.sections.splice(i, 1);
    rerender();
  });
  actions.append(del);
  left.append(actions, el('p', { class: 'field-error', role: 'alert', hidden: true }));
  const drawing = el('div', { class: 'drawing', 'data-drawing': `section-${i}` });
  drawing.append(sectionDrawing(sec, units()));
  body.append(left, drawing);
  fs.append(body);
  return fs;
}

function sectionsPart(p) {
  if (!p.sections) p.sections = [];
  const fs = el('fieldset', { class: 'part', 'data-field': 'sections' }, el('legend', {}, 'Pile sections, from the head down'));
  p.sections.forEach((sec, i) => fs.append(sectionCard(p, sec, i)));
  const add = el('button', { type: 'button' }, 'Add a section');
  add.addEventListener('click', () => {
    const last = p.sections[p.sections.length - 1];
    p.sections.push(last ? JSON.parse(JSON.stringify(last)) : newRecord('DrilledShaft'));
    rerender();
  });
  fs.append(add, el('p', { class: 'field-error', role: 'alert', hidden: true }));
  return fs;
}

const SOIL_NAMES = schema.soil_models.map((s) => [s.record, `${s.code} — ${recordTitle(s.record)}`]);

function layerCard(p, layer, i) {
  const path = `soil_layers.${i}`;
  const model = soilByRecord(layer.record);
  const fs = el('fieldset', { class: 'card', 'data-field': path }, el('legend', {}, `Layer ${i + 1}: ${recordTitle(layer.record)}`));
  fs.append(selectField(`${path}.record`, 'p-y model', SOIL_NAMES, () => layer.record, (v) => {
    const fresh = newRecord(v);
    fresh.top = layer.top;
    fresh.bottom = layer.bottom;
    p.soil_layers[i] = fresh;
  }));
  const grid = el('div', { class: 'grid' });
  for (const name of ['top', 'bottom']) grid.append(numberField(`${path}.${name}`, human(name), 'depth', 'real', () => layer[name], (v) => (layer[name] = v)));
  fs.append(grid);
  if (model.properties.length) {
    const table = el('table', { class: 'layer-props' });
    table.append(el('caption', {}, `Properties of layer ${i + 1} at its top and bottom`));
    table.append(el('thead', {}, el('tr', {}, el('th', { scope: 'col' }, 'Property'), el('th', { scope: 'col' }, 'At top'), el('th', { scope: 'col' }, 'At bottom'), el('th', { scope: 'col' }, 'Unit'))));
    const body = el('tbody');
    const fields = schema.records[layer.record].fields;
    for (const name of model.properties) {
      const f = fields.find((x) => x.name === name);
      const integer = model.integer_properties.includes(name);
      const tr = el('tr', { 'data-field': `${path}.${name}` }, el('th', { scope: 'row' }, human(name)));
      [0, 1].forEach((end) => {
        const v = Array.isArray(layer[name]) ? layer[name][end] : layer[name];
        const input = el('input', { type: 'text', inputmode: 'decimal', value: String(v), 'aria-label': `${human(name)} at the ${end ? 'bottom' : 'top'} of layer ${i + 1}`, spellcheck: 'false' });
        input.addEventListener('input', () => {
          const x = parseNumber(input.value, integer ? 'integer' : 'real');
          if (Number.isNaN(x)) {
            input.setAttribute('aria-invalid', 'true');
            return;
          }
          input.removeAttribute('aria-invalid');
          const pair = Array.isArray(layer[name]) ? [...layer[name]] : [layer[name], layer[name]];
          pair[end] = x;
          layer[name] = pair[0] === pair[1] ? pair[0] : pair;
          changed();
        });
        tr.append(el('td', {}, input));
      });
      tr.append(el('td', {}, unitOf(f.quantity, units())));
      body.append(tr);
    }
    table.append(body);
    fs.append(table);
  }
  if (layer.record === 'UserPY') {
    fs.append(pointsTable(`${path}.curve_top`, `p-y curve at the top of layer ${i + 1}`, columnsOf('UserPY', 'curve_top'), layer.curve_top));
    fs.append(pointsTable(`${path}.curve_bottom`, `p-y curve at the bottom of layer ${i + 1}`, columnsOf('UserPY', 'curve_bottom'), layer.curve_bottom));
  }
  const del = el('button', { type: 'button', class: 'small' }, `Remove layer ${i + 1}`);
  del.addEventListener('click', () => {
    p.soil_layers.splice(i, 1);
    rerender();
  });
  fs.append(del, el('p', { class: 'field-error', role: 'alert', hidden: true }));
  return fs;
}

function soilPart(p) {
  if (!p.soil_layers) p.soil_layers = [];
  const fs = el('fieldset', { class: 'part', 'data-field': 'soil_layers' }, el('legend', {}, 'Soil layers, from the top down'));
  const body = el('div', { class: 'card-body' });
  const list = el('div', { class: 'card-fields' });
  p.soil_layers.forEach((layer, i) => list.append(layerCard(p, layer, i)));
  const add = el('button', { type: 'button' }, 'Add a layer');
  add.addEventListener('click', () => {
    const last = p.soil_layers[p.soil_layers.length - 1];
    const fresh = last ? JSON.parse(JSON.stringify(last)) : newRecord('SoftClay');
    if (last) [fresh.top, fresh.bottom] = [last.bottom, last.bottom + (last.bottom - last.top || 10)];
    p.soil_layers.push(fresh);
    rerender();
  });
  list.append(add, el('p', { class: 'field-error', role: 'alert', hidden: true }));
  const drawing = el('div', { class: 'drawing', 'data-drawing': 'soil-profile' });
  drawing.append(soilProfileDrawing(p, units()));
  body.append(list, drawing);
  fs.append(body);
  return fs;
}

const LOAD_NAMES = schema.head_loads.map((l) => [l.record, `${l.code} — ${l.conditions.map(human).join(' and ')}`]);

function loadsPart(p) {
  if (!p.loads) p.loads = [];
  const fs = el('fieldset', { class: 'part', 'data-field': 'loads' }, el('legend', {}, 'Pile-head load cases'));
  const table = el('table', { class: 'loads' });
  table.append(el('caption', {}, 'Load cases'));
  table.append(el('thead', {}, el('tr', {}, ['Case', 'Head condition', 'First condition', 'Second condition', 'Axial thrust', 'Length study', ''].map((h) => el('th', { scope: 'col' }, h)))));
  const body = el('tbody');
  p.loads.forEach((load, i) => {
    const desc = loadByRecord(load.record);
    const path = `loads.${i}`;
    const tr = el('tr', { 'data-field': path }, el('th', { scope: 'row' }, String(i + 1)));
    const sel = selectField(`${path}.record`, `Head condition of case ${i + 1}`, LOAD_NAMES, () => load.record, (v) => {
      const fresh = newRecord(v);
      fresh.axial = load.axial;
      fresh.length_study = load.length_study;
      p.loads[i] = fresh;
    });
    sel.querySelector('label').classList.add('visually-hidden');
    tr.append(el('td', {}, sel));
    const fields = schema.records[load.record].fields;
    for (const name of [...desc.conditions, 'axial']) {
      const f = fields.find((x) => x.name === name);
      tr.append(el('td', {}, numberField(`${path}.${name}`, human(name), f.quantity, 'real', () => load[name], (v) => (load[name] = v))));
    }
    tr.append(el('td', {}, flagField(`${path}.length_study`, 'Length study', () => load.length_study, (v) => (load.length_study = v))));
    const del = el('button', { type: 'button', class: 'small', 'aria-label': `Remove load case ${i + 1}` }, '×');
    del.addEventListener('click', () => {
      p.loads.splice(i, 1);
      rerender();
    });
    tr.append(el('td', {}, del));
    body.append(tr);
  });
  table.append(body);
  const add = el('button', { type: 'button' }, 'Add a load case');
  add.addEventListener('click', () => {
    const last = p.loads[p.loads.length - 1];
    p.loads.push(last ? { ...last } : newRecord('ShearMoment'));
    rerender();
  });
  fs.append(table, add, el('p', { class: 'field-error', role: 'alert', hidden: true }));
  fs.append(optionalList('distributed_load', 'Distributed lateral load', 'Problem', 'distributed_load', p, { always: true, note: 'None, or 2 to 50 points of depth and load.' }));
  return fs;
}

function lrfdPart(p) {
  const fs = el('fieldset', { class: 'part', 'data-field': 'lrfd_loads' }, el('legend', {}, 'LRFD load groups and combinations'));
  if (!p.lrfd_loads) p.lrfd_loads = [];
  if (!p.lrfd_combinations) p.lrfd_combinations = [];
  const types = schema.lrfd_load_types;
  p.lrfd_loads.forEach((g, i) => {
    const path = `lrfd_loads.${i}`;
    const card = el('fieldset', { class: 'card', 'data-field': path }, el('legend', {}, `Load group ${i + 1}`));
    const grid = el('div', { class: 'grid' });
    grid.append(selectField(`${path}.load_type`, 'Load type', types.map((t, k) => [k + 1, t]), () => g.load_type, (v) => (g.load_type = Number(v)), false));
    for (const name of ['shear', 'moment', 'axial']) {
      const f = schema.records.LRFDLoadGroup.fields.find((x) => x.name === name);
      grid.append(numberField(`${path}.${name}`, human(name), f.quantity, 'real', () => g[name], (v) => (g[name] = v)));
    }
    card.append(grid, pointsTable(`${path}.distributed`, `Distributed load of group ${i + 1}`, columnsOf('LRFDLoadGroup', 'distributed'), g.distributed));
    const del = el('button', { type: 'button', class: 'small' }, `Remove load group ${i + 1}`);
    del.addEventListener('click', () => {
      p.lrfd_loads.splice(i, 1);
      rerender();
    });
    card.append(del);
    fs.append(card);
  });
  const addG = el('button', { type: 'button' }, 'Add a load group');
  addG.addEventListener('click', () => {
    p.lrfd_loads.push(newRecord('LRFDLoadGroup'));
    rerender();
  });
  fs.append(addG);
  const cfs = el('fieldset', { class: 'sub', 'data-field': 'lrfd_combinations' }, el('legend', {}, 'Factored load combinations'));
  const table = el('table', { class: 'factors' });
  table.append(el('caption', {}, 'Load factors by load type, and resistance factors'));
  table.append(el('thead', {}, el('tr', {}, el('th', { scope: 'col' }, 'No.'), el('th', { scope: 'col' }, 'Name'), types.map((t) => el('th', { scope: 'col' }, t)), el('th', { scope: 'col' }, 'φ flexure'), el('th', { scope: 'col' }, 'φ shear'), el('th', { scope: 'col' }, ''))));
  const body = el('tbody');
  p.lrfd_combinations.forEach((c, k) => {
    const tr = el('tr', { 'data-field': `lrfd_combinations.${k}` }, el('th', { scope: 'row' }, String(k + 1)));
    const name = el('input', { type: 'text', value: c.name, 'aria-label': `Name of combination ${k + 1}`, maxlength: 256 });
    name.addEventListener('input', () => {
      c.name = name.value;
      changed();
    });
    tr.append(el('td', {}, name));
    const cell = (get, set, label) => {
      const input = el('input', { type: 'text', inputmode: 'decimal', value: String(get()), 'aria-label': label, class: 'narrow' });
      input.addEventListener('input', () => {
        const v = parseNumber(input.value, 'real');
        if (Number.isNaN(v)) return input.setAttribute('aria-invalid', 'true');
        input.removeAttribute('aria-invalid');
        set(v);
        changed();
      });
      return el('td', {}, input);
    };
    types.forEach((t, j) => tr.append(cell(() => c.factors[j], (v) => (c.factors[j] = v), `Factor on ${t} in combination ${k + 1}`)));
    tr.append(cell(() => c.phi_flexure, (v) => (c.phi_flexure = v), `φ flexure of combination ${k + 1}`));
    tr.append(cell(() => c.phi_shear, (v) => (c.phi_shear = v), `φ shear of combination ${k + 1}`));
    const del = el('button', { type: 'button', class: 'small', 'aria-label': `Remove combination ${k + 1}` }, '×');
    del.addEventListener('click', () => {
      p.lrfd_combinations.splice(k, 1);
      rerender();
    });
    tr.append(el('td', {}, del));
    body.append(tr);
  });
  table.append(body);
  const addC = el('button', { type: 'button' }, 'Add a combination');
  addC.addEventListener('click', () => {
    p.lrfd_combinations.push(newRecord('LRFDCombination'));
    rerender();
  });
  cfs.append(el('div', { class: 'scroll' }, table), addC, el('p', { class: 'field-error', role: 'alert', hidden: true }));
  fs.append(cfs, el('p', { class: 'field-error', role: 'alert', hidden: true }));
  return fs;
}

function morePart(p) {
  const o = p.options;
  const fs = el('div', { class: 'more' });
  const angles = el('fieldset', { class: 'part', 'data-field': 'slope_angle' }, el('legend', {}, 'Ground slope and pile batter'));
  const grid = el('div', { class: 'grid' });
  for (const name of ['slope_angle', 'batter_angle']) {
    grid.append(numberField(name, human(name), 'angle', 'real', () => p[name] ?? 0, (v) => {
      p[name] = v;
      if (p.slope_angle === null || p.slope_angle === undefined) p.slope_angle = 0;
      if (p.batter_angle === null || p.batter_angle === undefined) p.batter_angle = 0;
    }));
  }
  angles.append(grid, el('p', { class: 'field-error', role: 'alert', hidden: true }));
  fs.append(angles);
  if (o.use_tip_shear || p.tip_shear) fs.append(optionalList('tip_shear', 'Tip shear curve', 'Problem', 'tip_shear', p));
  if (o.use_py_modifiers || p.py_multipliers) fs.append(optionalList('py_multipliers', 'p-y multipliers by depth', 'Problem', 'py_multipliers', p));
  if (o.use_soil_movement || p.soil_movements) fs.append(optionalList('soil_movements', 'Soil movements by depth', 'Problem', 'soil_movements', p, { note: '2 to 100 points.' }));
  if (o.print_py_curves || p.py_depths) fs.append(optionalList('py_depths', 'Depths of reported p-y curves', 'Problem', 'py_depths', p));
  if (o.compute_ei_only || p.axial_thrusts) fs.append(optionalList('axial_thrusts', 'Axial thrusts of the bending stiffness tables', 'Problem', 'axial_thrusts', p));
  return fs;
}

// ------------------------------------------------------------------ drawings

function refreshDrawings() {
  const p = ctx.state.problem;
  if (!p) return;
  for (const box of ctx.container.querySelectorAll('[data-drawing]')) {
    const which = box.dataset.drawing;
    if (which === 'soil-profile') box.replaceChildren(soilProfileDrawing(p, units()));
    else {
      const i = Number(which.split('-')[1]);
      if (p.sections[i]) box.replaceChildren(sectionDrawing(p.sections[i], units()));
    }
  }
}

// ------------------------------------------------------------------ entry points

export function renderForms(container, state, onChange) {
  ctx = { state, onChange, container };
  container.replaceChildren();
  const p = state.problem;
  if (!p) {
    container.append(el('p', { class: 'note' }, state.formatNote || 'No problem open.'));
    return;
  }
  if (state.formatNote) container.append(el('p', { class: 'note' }, state.formatNote));
  container.append(titlePart(p), optionsPart(p), sectionsPart(p));
  if (!p.options.compute_ei_only || (p.soil_layers && p.soil_layers.length)) container.append(soilPart(p));
  container.append(loadsPart(p));
  if (p.options.use_lrfd || p.lrfd_loads) container.append(lrfdPart(p));
  container.append(morePart(p));
}

export function clearFieldErrors() {
  if (!ctx) return;
  for (const e of ctx.container.querySelectorAll('.field-error')) {
    if (e.dataset.engine) {
      e.hidden = true;
      e.textContent = '';
      delete e.dataset.engine;
    }
  }
  for (const e of ctx.container.querySelectorAll('.has-error')) e.classList.remove('has-error');
}

// Shows the engine's error text beside the field of PATH (or the nearest part
// that has a form); returns the field's label, focusing it when asked.
export function markFieldError(path, text, focus = false) {
  if (!ctx) return null;
  let parts = path.split('.');
  let box = null;
  while (parts.length && !box) {
    box = ctx.container.querySelector(`[data-field="${CSS.escape(parts.join('.'))}"]`);
    if (!box) parts = parts.slice(0, -1);
  }
  if (!box) return null;
  const err = [...box.children].find((c) => c.classList?.contains('field-error')) || box.querySelector('.field-error');
  if (err) {
    err.textContent = text;
    err.hidden = false;
    err.dataset.engine = 'true';
  }
  box.classList.add('has-error');
  const input = box.querySelector('input, select');
  if (input) input.setAttribute('aria-invalid', 'true');
  if (focus) {
    box.scrollIntoView({ block: 'center' });
    input?.focus();
  }
  const label = box.querySelector('label, legend, caption');
  return label ? label.textContent : parts.join('.');
}
