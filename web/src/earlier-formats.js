// Problems of the earlier file formats ("TARVEX5" and the untagged legacy
// file) in the keyword model, for the forms: read line by line as the engine
// reads them, with the depth curves of unit weight, strength and the user p-y
// curves laid onto the layer tops and bottoms as the engine lays them, the pile
// property points as elastic sections between them, and the steel pipes of
// modes 3 and 5 as keyword steel pipes.
//
// Only what the keyword format says the same way is converted; NotConvertible
// says what is not. The page then runs both files and keeps the conversion
// only when their results agree (see main.js).

import { Lines } from './keyword-file.js';
import { newRecord, soilByCode, loadByCode } from './problem.js';

export class NotConvertible extends Error {}

const UNITS = { 1: 'USCS', 2: 'SI', 3: 'GENERAL' };

// Which keyword property takes which value of the earlier formats' profile, per
// soil model: strength, phi, eps50, rqd, or the layer's subgrade modulus k.
const FROM_PROFILE = {
  1: { cohesion: 'strength', eps50: 'eps50' },
  2: { cohesion: 'strength', eps50: 'eps50', k: 'k' },
  3: { cohesion: 'strength', eps50: 'eps50' },
  4: { cohesion: 'strength', eps50: 'eps50', k: 'k' },
  5: { phi: 'phi', k: 'k' },
  6: { phi: 'phi', k: 'k' },
  7: {},
  8: { qu: 'strength', rock_modulus: 'k', rqd: 'rqd', krm: 'eps50' },
  9: { qu: 'strength' },
  10: {},
  11: { cohesion: 'strength', phi: 'phi', eps50: 'eps50', k: 'k' },
  12: {},
  13: {},
  14: {},
  15: { cohesion: 'strength', eps50: 'eps50' },
  16: { sigma_ci: 'strength', rock_mass_modulus: 'k' },
  17: {},
};

// The values of a soil model that the earlier formats do not carry: the engine
// reads such a layer with them at zero.
const NOT_CARRIED = {
  10: ['test_type', 'n60', 'qc', 'dilatometer_modulus', 'pressuremeter_modulus'],
  12: ['qc'],
  13: ['modulus'],
  15: ['J'],
  16: ['rock_type', 'gsi'],
};

// The value of a depth curve at x, as the engine takes it: at a depth given
// twice the deeper point for a layer top and the shallower for a layer bottom,
// linear between points, the end values beyond the ends.
function curveAt(z, v, x, top) {
  const n = z.length;
  if (n < 1) return 0;
  if (top) {
    for (let j = n - 1; j >= 0; j--) if (z[j] === x) return v[j];
  } else {
    for (let j = 0; j < n; j++) if (z[j] === x) return v[j];
  }
  if (x <= z[0]) return v[0];
  for (let j = 1; j < n; j++) if (x < z[j]) return v[j - 1] + ((v[j] - v[j - 1]) * (x - z[j - 1])) / (z[j] - z[j - 1]);
  return v[n - 1];
}

const USER_PY = 14;

// p of a user p-y curve at deflection y, as the user-input p-y model reads a
// curve: linear between its points, straight from the origin below the first
// point (flat when that point is at y = 0 or less), constant beyond the last.
function userCurveP(points, y) {
  const n = points.length;
  const [y1, p1] = points[0];
  if (y === y1) return p1;
  if (y > points[n - 1][0]) return points[n - 1][1];
  if (n < 2) return p1;
  if (y < y1) return y1 > 0 ? (p1 * y) / y1 : p1;
  for (let m = 1; m < n; m++) {
    const [ya, pa] = points[m - 1];
    const [yb, pb] = points[m];
    if (y > yb) continue;
    if (yb === ya) return pb;
    return pa + ((y - ya) * (pb - pa)) / (yb - ya);
  }
  return points[n - 1][1];
}

// The user p-y curve at a layer top or bottom x, laid as the engine lays it: a
// curve given at x itself (of two, the deeper for a top, the shallower for a
// bottom); between two curves, p interpolated in depth at every deflection of
// either; beyond the shallowest or deepest curve, that curve.
function userCurveAt(curves, x, top) {
  const copy = (c) => c.points.map((pt) => [...pt]);
  const n = curves.length;
  if (top) {
    for (let q = n - 1; q >= 0; q--) if (curves[q].depth === x) return copy(curves[q]);
  } else {
    for (let q = 0; q < n; q++) if (curves[q].depth === x) return copy(curves[q]);
  }
  if (x < curves[0].depth) return copy(curves[0]);
  for (let q = 1; q < n; q++) {
    if (!(x < curves[q].depth)) continue;
    const u = curves[q - 1];
    const w = curves[q];
    const ys = [...new Set([...u.points, ...w.points].map((pt) => pt[0]))].sort((a, b) => a - b);
    const f = (x - u.depth) / (w.depth - u.depth);
    return ys.map((y) => {
      const pu = userCurveP(u.points, y);
      return [y, pu + f * (userCurveP(w.points, y) - pu)];
    });
  }
  return copy(curves[n - 1]);
}

const count = (v) => (v === null || v < 0 ? 0 : v);
const z0 = (v) => (v === null ? 0 : v);

// The problem of an earlier-format file, or NotConvertible saying why not.
export function readEarlierFormat(text, name) {
  const L = new Lines(text, name);
  const tagged = text.startsWith('TARVEX5');
  if (tagged) L.line();
  const p = newRecord('Problem');
  p.title = [L.line().slice(0, 256), '', '', '', ''];
  const o = newRecord('Options');
  p.options = o;
  const [iunits, icom, , kyl, movement] = L.values('iiiii');
  if (!UNITS[iunits]) throw new NotConvertible(`unit system ${iunits}`);
  o.units = UNITS[iunits];
  if (icom === 2) return momentCapacityOnly(L, p, tagged);
  o.use_soil_movement = (movement || 0) > 0;

  // The pile: its property points become elastic sections between them.
  const [increments, nPoints, xGround, pileLength, slope] = L.values('iirrr');
  o.increments = z0(increments);
  p.slope_angle = z0(slope);
  p.batter_angle = 0;
  const points = [];
  for (let k = 0; k < count(nPoints); k++) points.push(L.values('rrrrr').map(z0));
  if (points.length < 2 || points[0][0] !== 0 || points[points.length - 1][0] !== pileLength)
    throw new NotConvertible('its pile property points do not run from the pile head to the tip');
  // Sections of modes 3 and 5 may take their place (see readSections).
  let elastic;
  try {
    elastic = elasticSections(points, o.units);
  } catch (e) {
    if (!(e instanceof NotConvertible)) throw e;
    elastic = e;
  }

  // Soil: layers with their codes and k, the depth curves laid onto them.
  const [nLayers, nGamma, nStrength, nUser, nMult] = L.values('iiiii').map(count);
  const layers = [];
  for (let k = 0; k < nLayers; k++) {
    const v = tagged ? L.values('irrrr') : L.values('irrr');
    const [code, top, bottom, kTop] = v.map(z0);
    const kBottom = tagged && v[4] !== null && v[4] > 0 ? v[4] : kTop;
    if (!FROM_PROFILE[code]) throw new NotConvertible(`soil model ${code} in the earlier format`);
    layers.push({ code, top, bottom, k: [kTop, kBottom] });
  }
  if (!layers.length || layers[0].top !== xGround) throw new NotConvertible('the ground surface is not the top of the first layer');
  const gamma = { z: [], v: [] };
  for (let j = 0; j < nGamma; j++) {
    const [z, g] = L.values('rr').map(z0);
    gamma.z.push(z);
    gamma.v.push(g);
  }
  const prof = { z: [], strength: [], phi: [], eps50: [], rqd: [] };
  for (let j = 0; j < nStrength; j++) {
    const v = (tagged ? L.values('rrrrr') : L.values('rrrr')).map(z0);
    prof.z.push(v[0]);
    prof.strength.push(v[1]);
    prof.phi.push(v[2]);
    prof.eps50.push(v[3]);
    prof.rqd.push(tagged ? v[4] : 0);
  }
  if (!tagged) {
    // The untagged format gives half the strength of API sand and vuggy limestone layers.
    for (const l of layers) {
      if (l.code !== 6 && l.code !== 9) continue;
      for (let j = 0; j + 1 < prof.z.length; j++) if (prof.z[j] >= l.top && prof.z[j + 1] <= l.bottom) prof.strength[j] *= 2;
    }
  }
  if (nMult > 0) {
    o.use_py_modifiers = true;
    p.py_multipliers = [];
    for (let i = 0; i < nMult; i++) p.py_multipliers.push(L.values('rrr').map(z0));
  }
  const userCurves = [];
  for (let u = 0; u < nUser; u++) {
    const [depth, n] = L.values('ri');
    const points = [];
    for (let m = 0; m < count(n); m++) points.push(L.values('rr').map(z0));
    if (points.length) userCurves.push({ depth: z0(depth), points });
  }
  userCurves.sort((a, b) => a.depth - b.depth); // stable: two at one depth keep the file's order
  p.soil_layers = layers.map((l, i) => {
    const layer = newRecord(soilByCode(l.code).record);
    layer.top = l.top;
    layer.bottom = l.bottom;
    const at = (key, top) => (key === 'k' ? l.k[top ? 0 : 1] : curveAt(prof.z, prof[key], top ? l.top : l.bottom, top));
    const pair = (a, b) => (a === b ? a : [a, b]);
    const g = pair(curveAt(gamma.z, gamma.v, l.top, true), curveAt(gamma.z, gamma.v, l.bottom, false));
    if ('gamma' in layer) layer.gamma = g;
    // A frozen layer has no unit weight in the keyword format: only the deepest can drop it.
    else if (g !== 0 && i + 1 < layers.length)
      throw new NotConvertible(`a unit weight in a frozen soil layer (model ${l.code}) above other layers, which the keyword format cannot give it`);
    for (const [prop, key] of Object.entries(FROM_PROFILE[l.code])) layer[prop] = pair(at(key, true), at(key, false));
    for (const prop of NOT_CARRIED[l.code] || []) layer[prop] = 0;
    if (l.code === USER_PY) {
      if (!userCurves.length) throw new NotConvertible('a user-input p-y layer without any user p-y curve');
      layer.curve_top = userCurveAt(userCurves, l.top, true);
      layer.curve_bottom = userCurveAt(userCurves, l.bottom, false);
    }
    return layer;
  });

  // Loading, load cases, tip shear.
  const [nDist, loading, cycles] = L.values('iir');
  o.cyclic = z0(loading) === 0;
  o.num_cycles = z0(cycles);
  p.distributed_load = [];
  for (let i = 0; i < count(nDist); i++) p.distributed_load.push(L.values('rr').map(z0));
  p.loads = [];
  const nLoads = count(L.value('i'));
  for (let i = 0; i < nLoads; i++) {
    const [type, c1, c2, axial] = L.values('irrr');
    const desc = loadByCode(type);
    if (!desc) throw new NotConvertible(`pile-head load type ${type}`);
    const load = newRecord(desc.record);
    const [n1, n2] = desc.conditions;
    Object.assign(load, { [n1]: z0(c1), [n2]: z0(c2), axial: z0(axial), length_study: (kyl || 0) !== 0 });
    p.loads.push(load);
  }
  const nTip = count(L.value('i'));
  if (nTip > 0) {
    o.use_tip_shear = true;
    p.tip_shear = [];
    for (let i = 0; i < nTip; i++) p.tip_shear.push(L.values('rr').map(z0));
  }

  // Output and solution controls, soil movements.
  const [printIncrement, report, pyCurves] = L.values('iii');
  o.print_increment = z0(printIncrement);
  o.print_summary_only = z0(report) === 0;
  o.print_py_curves = z0(pyCurves) > 0;
  if (o.print_py_curves) {
    const n = count(L.value('i'));
    p.py_depths = [];
    for (let i = 0; i < n; i++) p.py_depths.push(z0(L.value('r')));
  }
  const [iterations, tolerance, maxDeflection] = L.values('irr');
  Object.assign(o, { max_iterations: z0(iterations), tolerance: z0(tolerance), max_deflection: z0(maxDeflection) });
  if (o.use_soil_movement) {
    const n = count(L.value('i'));
    const kinds = 'rr'.repeat(n);
    const flat = tagged ? null : L.values(kinds).map(z0);
    p.soil_movements = [];
    for (let i = 0; i < n; i++) p.soil_movements.push(tagged ? L.values('rr').map(z0) : [flat[2 * i], flat[2 * i + 1]]);
  }
  p.sections = icom === 3 || icom === 5 ? readSections(L, p, tagged, points, elastic) : elastic;
  if (p.sections instanceof NotConvertible) throw p.sections;
  return p;
}

// Section dimensions of an SI keyword file are in millimetres; these files give metres.
const mmPerLength = (units) => (units === 'SI' ? 1000 : 1);

// Elastic sections between the pile property points, or NotConvertible.
function elasticSections(points, units) {
  const mm = mmPerLength(units);
  const sections = [];
  for (let k = 0; k + 1 < points.length; k++) {
    const [x0, d0, i0, a0, e0] = points[k];
    const [x1, d1, i1, a1, e1] = points[k + 1];
    if (e0 !== e1) throw new NotConvertible('the modulus changes between two pile property points');
    if (!(x1 > x0)) throw new NotConvertible('two pile property points at one depth');
    const s = newRecord('ElasticSection');
    Object.assign(s, {
      length: x1 - x0,
      shape: 2,
      modulus: e0,
      width_top: d0 * mm,
      width_bottom: d1 * mm,
      area_top: a0 * mm * mm,
      area_bottom: a1 * mm * mm,
      inertia_top: i0 * mm ** 4,
      inertia_bottom: i1 * mm ** 4,
    });
    sections.push(s);
  }
  return sections;
}

// Mode 2: the moment-curvature of the sections only, for the thrust list.
function momentCapacityOnly(L, p, tagged) {
  p.options.compute_ei_only = true;
  p.soil_layers = [];
  p.distributed_load = [];
  const { sections, thrusts } = readSectionData(L, p, tagged);
  if (sections.some((s) => s === null)) throw new NotConvertible('an elastic section in the earlier form, which has no values of its own in mode 2');
  if (new Set(thrusts).size !== thrusts.length) throw new NotConvertible('one axial thrust given twice, which the keyword format lists once');
  for (const s of sections) s.length = 1;
  p.sections = sections;
  p.axial_thrusts = thrusts;
  // The keyword file takes the thrusts of its last load list: the load cases carry them too.
  p.loads = thrusts.map((axial) => Object.assign(newRecord(loadByCode(1).record), { axial }));
  return p;
}

const STEEL_PIPE = 5;
const ELASTIC = 12;

// The section data of modes 3 and 5 in keyword sections. Of the earlier types
// the engine ends a run normally only with steel pipes (the others lack a
// modulus of their bars or strands, or their own values): a steel pipe becomes
// a keyword steel pipe over its pair of pile property points; an elastic
// section keeps the elastic sections of the property points.
function readSectionData(L, p, tagged) {
  const n = count(L.value('i'));
  const nThrusts = count(L.value('i'));
  const thrusts = [];
  for (let t = 0; t < nThrusts; t++) thrusts.push(z0(L.value('r')));
  thrusts.sort((a, b) => a - b);
  const mm = mmPerLength(p.options.units);
  const sections = [];
  for (let s = 1; s <= n; s++) {
    const T = tagged ? L.value('i') : L.values('ii')[0];
    const [, , casingYield, casingModulus] = L.values('rrrr').map(z0);
    const [, diameter, , casingWall] = L.values('rrrrr').map(z0);
    if (!tagged) L.values('rrrrrrr');
    if (T !== STEEL_PIPE && T !== ELASTIC)
      throw new NotConvertible(`section ${s} of type ${T} in the earlier form, which the engine does not analyse to a normal end`);
    if (T === STEEL_PIPE) {
      const pipe = newRecord('SteelPipe');
      Object.assign(pipe, { diameter: diameter * mm, wall_thickness: casingWall * mm, yield_stress: casingYield, modulus: casingModulus });
      sections.push(pipe);
      continue;
    }
    const [, , nb] = L.values('riir');
    for (let k = 0; k < count(nb); k++) L.values('rr');
    L.values('rrr'); // strand line of the types above the steel pipe
    sections.push(null);
  }
  return { sections, thrusts };
}

function readSections(L, p, tagged, points, elastic) {
  const mm = mmPerLength(p.options.units);
  const { sections, thrusts } = readSectionData(L, p, tagged);
  const types = sections.map((s) => (s === null ? ELASTIC : STEEL_PIPE));
  if (types.every((T) => T === ELASTIC)) return elastic;
  const fromLoads = [...new Set(p.loads.map((l) => l.axial))].sort((a, b) => a - b);
  if (thrusts.length !== fromLoads.length || thrusts.some((t, i) => t !== fromLoads[i]))
    throw new NotConvertible(
      `its thrust list (${thrusts.join(', ')}) is not the list of the load cases' axial thrusts (${fromLoads.join(', ')}), from which the keyword format builds it`,
    );
  // One section serves every node, whatever the property points between head and tip.
  if (types.length === 1 && types[0] === STEEL_PIPE && points.length >= 2) {
    if (points.some((pt) => pt[1] * mm !== sections[0].diameter))
      throw new NotConvertible('the pile property points give a width other than the diameter of its section');
    sections[0].length = points[points.length - 1][0] - points[0][0];
    return sections;
  }
  if (types.length * 2 !== points.length)
    throw new NotConvertible(`${points.length} pile property points for ${types.length} sections: the keyword format needs a pair for each`);
  for (let s = 0; s < types.length; s++) {
    const [top, bottom] = [points[2 * s], points[2 * s + 1]];
    if (types[s] !== STEEL_PIPE) throw new NotConvertible('steel pipes and elastic sections together in the earlier form');
    if (s > 0 && top[0] !== points[2 * s - 1][0]) throw new NotConvertible(`section ${s + 1} does not start where section ${s} ends`);
    if (top[1] * mm !== sections[s].diameter || bottom[1] * mm !== sections[s].diameter)
      throw new NotConvertible(`the pile property points of section ${s + 1} give a width other than its diameter`);
    sections[s].length = bottom[0] - top[0];
  }
  return sections;
}

// The numbered records of a plot output file from "Line 6" on: what an earlier
// format's run and its keyword twin must agree on (the earlier records name
// the analysis mode and the section stage, which differ by format). A run of
// the moment-capacity mode writes none: its moment-curvature records are its
// results, and the whole file is compared.
export function responseRecords(plot) {
  const lines = plot.split('\n');
  const response = lines.filter((l) => {
    const m = l.match(/Line ?(\d+)/);
    return m && Number(m[1]) >= 6;
  });
  return (response.length ? response : lines).join('\n');
}
