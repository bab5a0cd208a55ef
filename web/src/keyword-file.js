// Reading and writing the "TARVEX6" keyword input file, line for line as the
// Python package's keyword_file does, from the same problem description.
//
// A problem is plain data: every record an object whose `record` names its
// class in the description (`DrilledShaft`, `SoftClay`, `ShearMoment`, ...).
// The writer also says which field each line of the file holds, so that an
// input error on "line N of the input file" points at its form field.

import { schema, sectionByCode, sectionByRecord, soilByCode, soilByRecord, loadByCode, loadByRecord, newRecord } from './problem.js';

export class InputFileError extends Error {
  constructor(message, line) {
    super(message);
    this.line = line;
  }
}

// ------------------------------------------------------------------ numbers

// A real in its shortest exact decimal form, written as Python's repr writes it,
// so that the page and the Python package write the same file for a problem.
export function realText(x) {
  if (typeof x !== 'number' || !Number.isFinite(x)) throw new InputFileError(`${x} cannot be written into an input file`);
  if (x === 0) return Object.is(x, -0) ? '-0.0' : '0.0';
  const [mant, expText] = x.toExponential().split('e');
  const exp = Number(expText);
  const neg = mant.startsWith('-');
  const digits = mant.replace('-', '').replace('.', '');
  let body;
  if (exp < -4 || exp >= 16) {
    const m = digits.length > 1 ? `${digits[0]}.${digits.slice(1)}` : digits;
    const e = Math.abs(exp) < 10 ? `0${Math.abs(exp)}` : `${Math.abs(exp)}`;
    body = `${m}e${exp < 0 ? '-' : '+'}${e}`;
  } else if (exp < 0) {
    body = `0.${'0'.repeat(-exp - 1)}${digits}`;
  } else if (digits.length <= exp + 1) {
    body = `${digits}${'0'.repeat(exp + 1 - digits.length)}.0`;
  } else {
    body = `${digits.slice(0, exp + 1)}.${digits.slice(exp + 1)}`;
  }
  return neg ? `-${body}` : body;
}

export function intText(x) {
  if (typeof x !== 'number' || !Number.isInteger(x)) throw new InputFileError(`${x} where an integer is expected`);
  return String(x);
}

// ------------------------------------------------------------------ reader

const SLASH = Symbol('slash');

export class Lines {
  constructor(text, name) {
    this.lines = text.split('\n');
    if (this.lines.length && this.lines[this.lines.length - 1] === '') this.lines.pop();
    this.lines = this.lines.map((l) => (l.endsWith('\r') ? l.slice(0, -1) : l));
    this.i = 0;
    this.name = name;
  }
  error(why, lineNo) {
    const n = lineNo ?? this.i;
    const text = n > 0 && n <= this.lines.length ? this.lines[n - 1] : '';
    throw new InputFileError(`${this.name}, line ${n}: ${why}: '${text.slice(0, 80)}'`, n);
  }
  line() {
    if (this.i >= this.lines.length) {
      this.i += 1;
      this.error('end of file before the END line');
    }
    this.i += 1;
    return this.lines[this.i - 1];
  }
  keyword() {
    return this.line().slice(0, schema.keyword_columns).replace(/ +$/, '');
  }
  expect(choices, what) {
    const kw = this.keyword();
    if (!(kw in choices)) this.error(`expected ${what} (${Object.keys(choices).join(' / ')})`);
    return choices[kw];
  }
  values(kinds) {
    const out = new Array(kinds.length).fill(null);
    const items = this.items();
    for (let k = 0; k < kinds.length; k++) {
      const { value: item } = items.next();
      if (item === SLASH) break;
      if (item === null) continue;
      out[k] = this.convert(item, kinds[k]);
    }
    return out;
  }
  value(kind, dflt = 0) {
    const v = this.values(kind)[0];
    return v === null ? dflt : v;
  }
  labelled(kind, dflt = 0) {
    const v = this.values('t' + kind)[1];
    return v === null ? dflt : v;
  }
  *items() {
    let line = this.line();
    let pos = 0;
    let afterComma = true;
    for (;;) {
      while (pos < line.length && (line[pos] === ' ' || line[pos] === '\t')) pos++;
      if (pos >= line.length) {
        line = this.line();
        pos = 0;
        continue;
      }
      const ch = line[pos];
      if (ch === '/') {
        yield SLASH;
        return;
      }
      if (ch === ',') {
        pos++;
        if (afterComma) yield null;
        afterComma = true;
        continue;
      }
      const start = pos;
      while (pos < line.length && !' \t,/'.includes(line[pos])) pos++;
      afterComma = false;
      const token = line.slice(start, pos);
      const star = token.indexOf('*');
      if (star > 0 && /^\d+$/.test(token.slice(0, star))) {
        const count = Number(token.slice(0, star));
        if (count < 1 || count > 1000) this.error(`unreasonable repeat count ${count}`);
        const value = token.slice(star + 1) || null;
        for (let c = 0; c < count; c++) yield value;
        continue;
      }
      yield token;
    }
  }
  convert(token, kind) {
    if (kind === 't') return token;
    if (kind === 'i') {
      if (!/^[+-]?\d+$/.test(token)) this.error(`'${token}' is not an integer`);
      const v = Number(token);
      if (v < -(2 ** 31) || v >= 2 ** 31) this.error(`'${token}' is not an integer`);
      return v;
    }
    const t = token.replace(/[dD]/g, 'e');
    const v = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t) ? Number(t) : NaN;
    if (!Number.isFinite(v)) this.error(`'${token}' is not a real number`);
    return v;
  }
}

const orZero = (v) => (v === null ? 0 : v);

function yesNo(L, word) {
  return L.expect({ [`${word} YES`]: true, [`${word} NO`]: false }, `the ${word} option`);
}

function readOptions(L) {
  const o = newRecord('Options');
  o.units = L.expect({ 'Units USCS': 'USCS', 'Units SI': 'SI', 'Units GENERAL': 'GENERAL' }, 'the units');
  o.use_lrfd = yesNo(L, 'UseLRFD');
  o.compute_kmatrix = yesNo(L, 'ComputeKmatrix');
  o.use_tip_shear = yesNo(L, 'UseTipShear');
  o.use_soil_movement = yesNo(L, 'UseSoilMovement');
  o.use_py_modifiers = yesNo(L, 'UsePYModifiers');
  o.compute_ei_only = yesNo(L, 'ComputeEIOnly');
  const line = L.line();
  const kind = line.slice(8, 14);
  if (kind !== 'CYCLIC' && kind !== 'STATIC') L.error('expected CYCLIC or STATIC in columns 9 to 14 of the loading line');
  o.cyclic = kind === 'CYCLIC';
  const cycles = line.slice(14, 20).trim();
  o.num_cycles = cycles ? Number(cycles) : 0;
  if (!Number.isFinite(o.num_cycles)) L.error('the number of cycles (columns 15 to 20) is not a number');
  o.max_iterations = L.labelled('i');
  o.max_deflection = L.labelled('r');
  o.tolerance = L.labelled('r');
  o.increments = L.labelled('i');
  o.print_summary_only = yesNo(L, 'PrintSummaryOnly');
  o.print_increment = L.labelled('i');
  o.print_py_curves = yesNo(L, 'PrintPYCurves');
  o.compute_interaction = yesNo(L, 'ComputeInteraction');
  if (o.compute_interaction) {
    const code = L.values('tt')[1];
    if (code === null || !schema.interaction_codes.includes(code.slice(0, 11)))
      L.error('expected the interaction code AASHTO, ACI318 or Eurocode2');
    o.interaction_code = code.slice(0, 11);
  }
  return o;
}

function readConcrete(L) {
  const c = newRecord('Concrete');
  c.fc = L.value('r');
  c.aggregate_size = L.value('r');
  if (L.expect({ 'Use default concrete tensile strength': false, 'Override concrete tensile strength': true }, 'the tensile strength option'))
    c.tensile_strength = L.value('r');
  if (L.expect({ 'Input stress-strain curve for concrete': true, 'Use internal stress-strain curve for concrete': false }, 'the stress-strain option')) {
    const n = L.value('i');
    if (n < 0 || n > 100) L.error(`${n} points of a concrete curve (0 to 100)`);
    c.stress_strain = [];
    for (let k = 1; k <= n; k++) {
      const [num, a, b] = L.values('irr');
      if (num !== k) L.error(`expecting point ${k} of the concrete curve`);
      c.stress_strain.push([orZero(a), orZero(b)]);
    }
  }
  return c;
}

function readRebar(L) {
  const same = L.expect({ 'No rebar': null, 'Rebar Arrangement Same As Section Above': true, 'Rebar Arrangement Not Same As Section Above': false }, 'the rebar option');
  if (same === null) return null;
  const pattern = L.expect({ 'Rebar in circle': 'circle', 'Rebar in noncircular pattern': 'listed' }, 'the rebar pattern');
  let layout;
  if (pattern === 'circle') {
    layout = newRecord('RebarCircle');
    for (const [name, kind] of [['bar_yield', 'r'], ['bar_modulus', 'r'], ['positions', 'i'], ['bars_per_bundle', 'i'], ['bar_diameter', 'r'], ['bar_area', 'r'], ['cover', 'r'], ['offset', 'r']])
      layout[name] = L.value(kind);
  } else {
    layout = newRecord('RebarListed');
    layout.bar_yield = L.value('r');
    layout.bar_modulus = L.value('r');
    const n = L.value('i');
    if (n < 0 || n > 300) L.error(`${n} bars (0 to 300)`);
    for (let k = 0; k < n; k++) {
      const [, size, d, a, x, y] = L.values('iirrrr');
      layout.bars.push({ record: 'Bar', size: orZero(size), diameter: orZero(d), area: orZero(a), x: orZero(x), y: orZero(y) });
    }
  }
  return { record: 'Rebar', layout, same_as_above: same };
}

function readStrands(L) {
  const auto = L.expect({ 'Autoposition strands': true, 'Manually-positioned strands': false }, 'the strand option');
  if (auto) {
    const s = newRecord('StrandsAuto');
    for (const [name, kind] of [['strand_type', 'i'], ['strand_size', 'i'], ['count', 'i'], ['prestress_force', 'r'], ['prestress_loss', 'r'], ['cover', 'r'], ['pattern', 'i']])
      s[name] = L.value(kind);
    return s;
  }
  const s = newRecord('StrandsManual');
  s.strand_type = L.value('i');
  const n = L.value('i');
  if (n < 0 || n > 300) L.error(`${n} strands (0 to 300)`);
  s.prestress_force = L.value('r');
  s.prestress_loss = L.value('r');
  for (let k = 1; k <= n; k++) {
    const [num, t, size, x, y] = L.values('iiirr');
    if (num !== k) L.error(`expecting strand ${k}`);
    s.strands.push({ record: 'Strand', strand_type: orZero(t), size: orZero(size), x: orZero(x), y: orZero(y) });
  }
  return s;
}

function readElastic(L, recordName) {
  const sec = newRecord(recordName);
  sec.shape = L.value('i');
  if (!(String(sec.shape) in schema.elastic_shapes)) L.error(`elastic shape ${sec.shape} (1 to 6)`);
  sec.modulus = L.value('r');
  if (recordName === 'ElasticPlasticSection') {
    sec.plastic_moment_top = L.value('r');
    sec.plastic_moment_bottom = sec.shape === 4 || sec.shape === 5 ? sec.plastic_moment_top : L.value('r');
  }
  for (const name of schema.elastic_shape_fields[sec.shape]) sec[name] = L.value('r');
  return sec;
}

function readSection(L, s) {
  const number = L.value('i');
  if (number !== s) L.error(`expecting section number ${s}`);
  const code = L.value('i');
  if (!sectionByCode(Math.abs(code)) || (code < 0 && code !== -3)) L.error(`section type ${code} (0 to 14, or -3)`);
  const desc = sectionByCode(Math.abs(code));
  const length = L.value('r');
  if (code === 11 || code === 12) {
    const sec = readElastic(L, desc.record);
    sec.length = length;
    return sec;
  }
  const sec = newRecord(desc.record);
  sec.length = length;
  if (code === 3 || code === -3) sec.core_filled = code === 3;
  for (const name of desc.lines) sec[name] = L.value('r');
  const c = Math.abs(code);
  if (c <= 3) {
    sec.concrete = readConcrete(L);
    sec.rebar = readRebar(L);
  } else if (c >= 5 && c <= 10) {
    sec.concrete = readConcrete(L);
    sec.strands = readStrands(L);
  } else if (c === 13) {
    const n = L.value('i');
    if (n < 0 || n > 100) L.error(`${n} thrusts of a user EI section (0 to 100)`);
    for (let k = 0; k < n; k++) {
      const curve = { record: 'UserEICurve', thrust: L.value('r'), points: [] };
      const m = L.value('i');
      if (m < 0 || m > 150) L.error(`${m} points of a user EI curve (0 to 150)`);
      for (let j = 0; j < m; j++) curve.points.push([L.value('r'), L.value('r')]);
      sec.curves.push(curve);
    }
  }
  return sec;
}

const pair = (a, b) => (a === b ? a : [a, b]);

function readSoilLayers(L) {
  const n = L.value('i');
  if (n < 0 || n > 40) L.error(`${n} soil layers (0 to 40)`);
  const layers = [];
  for (let k = 0; k < n; k++) {
    const [code, top, bottom] = L.values('irr');
    const model = soilByCode(code);
    if (!model) L.error(`p-y model code ${code} (1 to 17)`);
    const layer = newRecord(model.record);
    layer.top = orZero(top);
    layer.bottom = orZero(bottom);
    const kinds = model.properties.map((p) => (model.integer_properties.includes(p) ? 'i' : 'r')).join('');
    if (model.record === 'UserPY') {
      const gammas = [];
      const curves = [];
      for (let e = 0; e < 2; e++) {
        const [gamma, mm] = L.values('ri');
        const m = orZero(mm);
        if (m < 0 || m > 30) L.error(`${m} points of a user p-y curve (0 to 30)`);
        gammas.push(orZero(gamma));
        const curve = [];
        for (let j = 0; j < m; j++) curve.push(L.values('rr').map(orZero));
        curves.push(curve);
      }
      layer.gamma = pair(gammas[0], gammas[1]);
      [layer.curve_top, layer.curve_bottom] = curves;
    } else if (kinds) {
      const topV = L.values(kinds);
      const botV = L.values(kinds);
      model.properties.forEach((name, i) => {
        layer[name] = pair(orZero(topV[i]), orZero(botV[i]));
      });
    }
    layers.push(layer);
  }
  return layers;
}

function indexed(L, kinds, count) {
  const n = count ?? L.value('i');
  if (n > 1000) L.error(`${n} lines`);
  const rows = [];
  for (let k = 0; k < Math.max(n, 0); k++) rows.push(L.values('i' + kinds).slice(1).map(orZero));
  return [rows, n];
}

function readLrfdLoads(L) {
  const n = L.value('i');
  if (n < 1 || n > 100) L.error(`${n} LRFD load groups (1 to 100)`);
  const groups = [];
  for (let i = 1; i <= n; i++) {
    const [num, t, v, m, a, ndRaw] = L.values('iirrri');
    if (num !== i) L.error(`expecting LRFD load ${i}`);
    const nd = orZero(ndRaw);
    if (nd !== 0 && (nd < 2 || nd > 50)) L.error(`${nd} distributed-load points of an LRFD load (0 or 2 to 50)`);
    const g = { record: 'LRFDLoadGroup', load_type: orZero(t), shear: orZero(v), moment: orZero(m), axial: orZero(a), distributed: [] };
    for (let k = 1; k <= nd; k++) {
      const [kk, d, q] = L.values('irr');
      if (kk !== k) L.error(`expecting point ${k} of LRFD distributed load ${i}`);
      g.distributed.push([orZero(d), orZero(q)]);
    }
    groups.push(g);
  }
  return groups;
}

function readLrfdCombinations(L) {
  const n = L.value('i');
  if (n < 1 || n > 100) L.error(`${n} LRFD load combinations (1 to 100)`);
  const combos = [];
  for (let k = 0; k < n; k++) {
    const v = L.values('r'.repeat(16)).map(orZero);
    const name = L.line().slice(0, 256);
    combos.push({ record: 'LRFDCombination', name, factors: v.slice(1, 14), phi_flexure: v[14], phi_shear: v[15] });
  }
  return combos;
}

export function isKeywordFile(text) {
  const first = text.split('\n', 1)[0];
  return first.replace(/,/g, ' ').split(' ')[0].slice(0, 7) === schema.format_tag;
}

export function readProblem(text, name = '<text>') {
  const L = new Lines(text, name);
  const first = L.line();
  if (first.replace(/,/g, ' ').split(' ')[0].slice(0, 7) !== schema.format_tag)
    L.error(`not a keyword input file (the first token must be ${schema.format_tag})`);
  const p = newRecord('Problem');
  for (const k of ['title', 'options', 'sections', 'soil_layers', 'loads']) p[k] = null;
  const seen = new Set();
  for (;;) {
    const kw = L.keyword();
    if (kw === 'END') return p;
    if (seen.has(kw)) L.error(`the ${kw} section is given a second time`);
    seen.add(kw);
    if (kw === 'TITLE') {
      p.title = [];
      for (let k = 0; k < 5; k++) p.title.push(L.line().slice(0, 256));
    } else if (kw === 'OPTIONS') p.options = readOptions(L);
    else if (kw === 'SECTIONS') {
      const n = L.value('i');
      if (n < 0 || n > 20) L.error(`${n} pile sections (1 to 20)`);
      p.sections = [];
      for (let s = 1; s <= n; s++) p.sections.push(readSection(L, s));
    } else if (kw === 'AXIAL THRUST LOADS') {
      const n = L.value('i');
      p.axial_thrusts = n >= 1 ? indexed(L, 'r', n)[0].map((v) => v[0]) : [];
    } else if (kw === 'SOIL LAYERS') p.soil_layers = readSoilLayers(L);
    else if (kw === 'TIP SHEAR') p.tip_shear = indexed(L, 'rr')[0];
    else if (kw === 'PILE BATTER AND SLOPE') {
      p.slope_angle = L.value('r');
      p.batter_angle = L.value('r');
    } else if (kw === 'GROUPEFF' || kw === 'GROUP EFFECT FACTORS') p.py_multipliers = indexed(L, 'rrr')[0];
    else if (kw === 'LRFD LOADS') p.lrfd_loads = readLrfdLoads(L);
    else if (kw === 'LRFD FACTORS AND CASES') p.lrfd_combinations = readLrfdCombinations(L);
    else if (kw === 'LOADING') {
      const n = L.value('i');
      if (n < 0 || n > 100) L.error(`${n} load cases (0 to 100)`);
      p.loads = [];
      for (let k = 0; k < n; k++) {
        const [, t, c1, c2, axial, flag] = L.values('irrrri');
        const desc = loadByCode(t);
        if (!desc) L.error(`pile-head load type ${t} (1 to 5)`);
        const load = newRecord(desc.record);
        load.axial = orZero(axial);
        load.length_study = orZero(flag) !== 1;
        load[desc.conditions[0]] = orZero(c1);
        load[desc.conditions[1]] = orZero(c2);
        p.loads.push(load);
      }
      const m = L.value('i');
      p.distributed_load = m >= 1 ? indexed(L, 'rr', m)[0] : [];
    } else if (kw === 'SOIL MOVEMENTS') {
      if (p.options && p.options.use_soil_movement) {
        const [rows, n] = indexed(L, 'rr');
        if (n < 2 || n > 100) L.error(`${n} soil movement points (2 to 100)`);
        p.soil_movements = rows;
      }
    } else if (kw === 'DEPTHS OF PRINTED P-Y CURVES') {
      if (p.options && p.options.print_py_curves) p.py_depths = indexed(L, 'r')[0].map((v) => v[0]);
    } else L.error('unrecognized or out-of-order line');
  }
}

// ------------------------------------------------------------------ writer

// The lines of the file and, for each, the field it holds ("sections.0.diameter").
class Out {
  constructor() {
    this.lines = [];
    this.fields = [];
  }
  add(text, field = null) {
    this.lines.push(text);
    this.fields.push(field);
  }
}

const yn = (b) => (b ? 'YES' : 'NO');

function writeOptions(o, out) {
  const f = (n) => `options.${n}`;
  const cycles = o.num_cycles;
  const cyclesText = Number.isInteger(cycles) ? intText(cycles) : realText(cycles);
  if (cyclesText.length > 6) throw new InputFileError(`options.num_cycles = ${cycles}: does not fit the 6 columns of the loading line`);
  out.add('OPTIONS');
  out.add(`Units ${o.units}`, f('units'));
  out.add(`UseLRFD ${yn(o.use_lrfd)}`, f('use_lrfd'));
  out.add(`ComputeKmatrix ${yn(o.compute_kmatrix)}`, f('compute_kmatrix'));
  out.add(`UseTipShear ${yn(o.use_tip_shear)}`, f('use_tip_shear'));
  out.add(`UseSoilMovement ${yn(o.use_soil_movement)}`, f('use_soil_movement'));
  out.add(`UsePYModifiers ${yn(o.use_py_modifiers)}`, f('use_py_modifiers'));
  out.add(`ComputeEIOnly ${yn(o.compute_ei_only)}`, f('compute_ei_only'));
  out.add(`Loading ${o.cyclic ? 'CYCLIC' : 'STATIC'}${cyclesText.padStart(6)}`, f('num_cycles'));
  out.add(`MaxIterations ${intText(o.max_iterations)}`, f('max_iterations'));
  out.add(`MaxDeflection ${realText(o.max_deflection)}`, f('max_deflection'));
  out.add(`Tolerance ${realText(o.tolerance)}`, f('tolerance'));
  out.add(`Increments ${intText(o.increments)}`, f('increments'));
  out.add(`PrintSummaryOnly ${yn(o.print_summary_only)}`, f('print_summary_only'));
  out.add(`PrintIncrement ${intText(o.print_increment)}`, f('print_increment'));
  out.add(`PrintPYCurves ${yn(o.print_py_curves)}`, f('print_py_curves'));
  out.add(`ComputeInteraction ${yn(o.compute_interaction)}`, f('compute_interaction'));
  if (o.compute_interaction) out.add(`InteractionCode ${o.interaction_code}`, f('interaction_code'));
}

function writeConcrete(c, out, at) {
  out.add(realText(c.fc), `${at}.fc`);
  out.add(realText(c.aggregate_size), `${at}.aggregate_size`);
  if (c.tensile_strength === null || c.tensile_strength === undefined) out.add('Use default concrete tensile strength', `${at}.tensile_strength`);
  else {
    out.add('Override concrete tensile strength', `${at}.tensile_strength`);
    out.add(realText(c.tensile_strength), `${at}.tensile_strength`);
  }
  if (c.stress_strain === null || c.stress_strain === undefined) out.add('Use internal stress-strain curve for concrete', `${at}.stress_strain`);
  else {
    out.add('Input stress-strain curve for concrete', `${at}.stress_strain`);
    out.add(intText(c.stress_strain.length), `${at}.stress_strain`);
    c.stress_strain.forEach(([a, b], k) => out.add(`${k + 1} ${realText(a)} ${realText(b)}`, `${at}.stress_strain.${k}`));
  }
}

function writeRebar(r, out, at) {
  if (r === null || r === undefined) {
    out.add('No rebar', at);
    return;
  }
  out.add(r.same_as_above ? 'Rebar Arrangement Same As Section Above' : 'Rebar Arrangement Not Same As Section Above', `${at}.same_as_above`);
  const b = r.layout;
  const l = `${at}.layout`;
  if (b.record === 'RebarCircle') {
    out.add('Rebar in circle', l);
    for (const [name, kind] of [['bar_yield', 'r'], ['bar_modulus', 'r'], ['positions', 'i'], ['bars_per_bundle', 'i'], ['bar_diameter', 'r'], ['bar_area', 'r'], ['cover', 'r'], ['offset', 'r']])
      out.add(kind === 'i' ? intText(b[name]) : realText(b[name]), `${l}.${name}`);
  } else {
    out.add('Rebar in noncircular pattern', l);
    out.add(realText(b.bar_yield), `${l}.bar_yield`);
    out.add(realText(b.bar_modulus), `${l}.bar_modulus`);
    out.add(intText(b.bars.length), `${l}.bars`);
    b.bars.forEach((x, k) =>
      out.add(`${k + 1} ${intText(x.size)} ${realText(x.diameter)} ${realText(x.area)} ${realText(x.x)} ${realText(x.y)}`, `${l}.bars.${k}`));
  }
}

function writeStrands(s, out, at) {
  if (s.record === 'StrandsAuto') {
    out.add('Autoposition strands', at);
    for (const [name, kind] of [['strand_type', 'i'], ['strand_size', 'i'], ['count', 'i'], ['prestress_force', 'r'], ['prestress_loss', 'r'], ['cover', 'r'], ['pattern', 'i']])
      out.add(kind === 'i' ? intText(s[name]) : realText(s[name]), `${at}.${name}`);
  } else {
    out.add('Manually-positioned strands', at);
    out.add(intText(s.strand_type), `${at}.strand_type`);
    out.add(intText(s.strands.length), `${at}.strands`);
    out.add(realText(s.prestress_force), `${at}.prestress_force`);
    out.add(realText(s.prestress_loss), `${at}.prestress_loss`);
    s.strands.forEach((x, k) => out.add(`${k + 1} ${intText(x.strand_type)} ${intText(x.size)} ${realText(x.x)} ${realText(x.y)}`, `${at}.strands.${k}`));
  }
}

function writeSection(sec, s, out) {
  const desc = sectionByRecord(sec.record);
  const at = `sections.${s - 1}`;
  let code = desc.code;
  if (code === 3 && !sec.core_filled) code = -3;
  out.add(String(s), at);
  out.add(String(code), `${at}.record`);
  out.add(realText(sec.length), `${at}.length`);
  if (desc.code === 11 || desc.code === 12) {
    out.add(intText(sec.shape), `${at}.shape`);
    out.add(realText(sec.modulus), `${at}.modulus`);
    if (desc.code === 12) {
      out.add(realText(sec.plastic_moment_top), `${at}.plastic_moment_top`);
      if (sec.shape !== 4 && sec.shape !== 5) out.add(realText(sec.plastic_moment_bottom), `${at}.plastic_moment_bottom`);
    }
    for (const n of schema.elastic_shape_fields[sec.shape]) out.add(realText(sec[n]), `${at}.${n}`);
    return;
  }
  for (const n of desc.lines) out.add(realText(sec[n]), `${at}.${n}`);
  if (desc.code <= 3) {
    writeConcrete(sec.concrete, out, `${at}.concrete`);
    writeRebar(sec.rebar, out, `${at}.rebar`);
  } else if (desc.code >= 5 && desc.code <= 10) {
    writeConcrete(sec.concrete, out, `${at}.concrete`);
    writeStrands(sec.strands, out, `${at}.strands`);
  } else if (desc.code === 13) {
    out.add(intText(sec.curves.length), `${at}.curves`);
    sec.curves.forEach((c, k) => {
      out.add(realText(c.thrust), `${at}.curves.${k}.thrust`);
      out.add(intText(c.points.length), `${at}.curves.${k}.points`);
      c.points.forEach(([m, ei], j) => {
        out.add(realText(m), `${at}.curves.${k}.points.${j}`);
        out.add(realText(ei), `${at}.curves.${k}.points.${j}`);
      });
    });
  }
}

export function pairOf(v) {
  return Array.isArray(v) ? [v[0], v[1]] : [v, v];
}

function writeLayer(layer, i, out) {
  const model = soilByRecord(layer.record);
  const at = `soil_layers.${i}`;
  out.add(`${model.code} ${realText(layer.top)} ${realText(layer.bottom)}`, at);
  if (model.record === 'UserPY') {
    const g = pairOf(layer.gamma);
    [[g[0], layer.curve_top, 'curve_top'], [g[1], layer.curve_bottom, 'curve_bottom']].forEach(([gamma, curve, name]) => {
      out.add(`${realText(gamma)} ${curve.length}`, `${at}.${name}`);
      curve.forEach(([y, p], k) => out.add(`${realText(y)} ${realText(p)}`, `${at}.${name}.${k}`));
    });
    return;
  }
  if (!model.properties.length) return;
  const pairs = model.properties.map((n) => pairOf(layer[n]));
  for (const end of [0, 1]) {
    out.add(model.properties.map((n, k) => (model.integer_properties.includes(n) ? intText(pairs[k][end]) : realText(pairs[k][end]))).join(' '),
      `${at}.${end === 0 ? 'top' : 'bottom'}_values`);
  }
}

function writeRows(rows, out, at) {
  rows.forEach((r, k) => out.add(`${k + 1} ` + (Array.isArray(r) ? r : [r]).map(realText).join(' '), `${at}.${k}`));
}

// The keyword file of a problem: { text, fields } with fields[n] the field of line n + 1.
export function writeProblem(p) {
  const out = new Out();
  out.add(schema.format_tag);
  if (p.title !== null && p.title !== undefined) {
    const title = p.title.map(String).slice(0, 5);
    for (const t of title) if (t.includes('\n')) throw new InputFileError(`title line '${t}': must be one line`);
    out.add('TITLE');
    for (let k = 0; k < 5; k++) out.add(title[k] ?? '', `title.${k}`);
  }
  if (p.options) writeOptions(p.options, out);
  if (p.sections) {
    out.add('SECTIONS');
    out.add(String(p.sections.length), 'sections');
    p.sections.forEach((sec, s) => writeSection(sec, s + 1, out));
  }
  if (p.axial_thrusts !== null && p.axial_thrusts !== undefined) {
    out.add('AXIAL THRUST LOADS');
    out.add(String(p.axial_thrusts.length), 'axial_thrusts');
    writeRows(p.axial_thrusts, out, 'axial_thrusts');
  }
  if (p.soil_layers) {
    out.add('SOIL LAYERS');
    out.add(String(p.soil_layers.length), 'soil_layers');
    p.soil_layers.forEach((layer, i) => writeLayer(layer, i, out));
  }
  if (p.tip_shear !== null && p.tip_shear !== undefined) {
    out.add('TIP SHEAR');
    out.add(String(p.tip_shear.length), 'tip_shear');
    writeRows(p.tip_shear, out, 'tip_shear');
  }
  if ((p.slope_angle ?? null) !== null || (p.batter_angle ?? null) !== null) {
    out.add('PILE BATTER AND SLOPE');
    out.add(realText(p.slope_angle || 0), 'slope_angle');
    out.add(realText(p.batter_angle || 0), 'batter_angle');
  }
  if (p.py_multipliers !== null && p.py_multipliers !== undefined) {
    out.add('GROUPEFF');
    out.add(String(p.py_multipliers.length), 'py_multipliers');
    writeRows(p.py_multipliers, out, 'py_multipliers');
  }
  if (p.lrfd_loads !== null && p.lrfd_loads !== undefined) {
    out.add('LRFD LOADS');
    out.add(String(p.lrfd_loads.length), 'lrfd_loads');
    p.lrfd_loads.forEach((g, i) => {
      out.add(`${i + 1} ${intText(g.load_type)} ${realText(g.shear)} ${realText(g.moment)} ${realText(g.axial)} ${g.distributed.length}`, `lrfd_loads.${i}`);
      writeRows(g.distributed, out, `lrfd_loads.${i}.distributed`);
    });
  }
  if (p.lrfd_combinations !== null && p.lrfd_combinations !== undefined) {
    out.add('LRFD FACTORS AND CASES');
    out.add(String(p.lrfd_combinations.length), 'lrfd_combinations');
    p.lrfd_combinations.forEach((c, k) => {
      out.add(`${k + 1} ` + [...c.factors, c.phi_flexure, c.phi_shear].map(realText).join(' '), `lrfd_combinations.${k}.factors`);
      out.add(String(c.name), `lrfd_combinations.${k}.name`);
    });
  }
  if (p.loads) {
    out.add('LOADING');
    out.add(String(p.loads.length), 'loads');
    p.loads.forEach((load, i) => {
      const desc = loadByRecord(load.record);
      const [c1, c2] = desc.conditions.map((n) => load[n]);
      out.add(`${i + 1} ${desc.code} ${realText(c1)} ${realText(c2)} ${realText(load.axial)} ${load.length_study ? 0 : 1}`, `loads.${i}`);
    });
    out.add(String(p.distributed_load.length), 'distributed_load');
    writeRows(p.distributed_load, out, 'distributed_load');
  }
  if (p.soil_movements && p.options && p.options.use_soil_movement) {
    out.add('SOIL MOVEMENTS');
    out.add(String(p.soil_movements.length), 'soil_movements');
    writeRows(p.soil_movements, out, 'soil_movements');
  }
  if (p.py_depths && p.options && p.options.print_py_curves) {
    out.add('DEPTHS OF PRINTED P-Y CURVES');
    out.add(String(p.py_depths.length), 'py_depths');
    writeRows(p.py_depths, out, 'py_depths');
  }
  out.add('END');
  return { text: out.lines.join('\n') + '\n', fields: out.fields };
}
