// The problem model: the description of every record, generated at build time
// from the Python package's records (python/tarvex/schema.py), and new records
// made from its defaults.

import schemaJson from './generated/problem-schema.json' with { type: 'json' };

export const schema = schemaJson;

const clone = (v) => (v === null || typeof v !== 'object' ? v : JSON.parse(JSON.stringify(v)));

// A new record of the named kind with the defaults of its description.
export function newRecord(name) {
  const desc = schema.records[name];
  if (!desc) throw new Error(`no record ${name} in the problem description`);
  const r = { record: name };
  for (const f of desc.fields) r[f.name] = clone(f.default);
  return r;
}

const by = (list, key) => new Map(list.map((d) => [d[key], d]));
const sectionsByCode = by(schema.sections, 'code');
const sectionsByRecord = by(schema.sections, 'record');
const soilsByCode = by(schema.soil_models, 'code');
const soilsByRecord = by(schema.soil_models, 'record');
const loadsByCode = by(schema.head_loads, 'code');
const loadsByRecord = by(schema.head_loads, 'record');

export const sectionByCode = (c) => sectionsByCode.get(c);
export const sectionByRecord = (r) => sectionsByRecord.get(r);
export const soilByCode = (c) => soilsByCode.get(c);
export const soilByRecord = (r) => soilsByRecord.get(r);
export const loadByCode = (c) => loadsByCode.get(c);
export const loadByRecord = (r) => loadsByRecord.get(r);

// The unit label of a quantity in a unit system ("USCS", "SI", "GENERAL").
export function unitOf(quantity, units) {
  const q = schema.quantities[quantity];
  return q ? q[units] || '' : '';
}

// Human names of the records, from the first sentence of their description.
export function recordTitle(name) {
  const doc = schema.records[name]?.doc || name;
  const m = doc.match(/^(?:Type \d+|Model \d+ "[^"]*"|Head load type \d+): ([^;.(:]*)/);
  return m ? m[1].trim() : name;
}

// A problem to start from: one section, one layer, one load case.
export function emptyProblem() {
  const p = newRecord('Problem');
  p.title = ['New problem', '', '', '', ''];
  p.options = newRecord('Options');
  const shaft = newRecord('DrilledShaft');
  shaft.length = 50;
  p.sections = [shaft];
  const clay = newRecord('SoftClay');
  Object.assign(clay, { top: 0, bottom: 60, gamma: 110, cohesion: [500, 1500], eps50: 0.01 });
  p.soil_layers = [clay];
  const load = newRecord('ShearMoment');
  load.shear = 10000;
  p.loads = [load];
  return p;
}
