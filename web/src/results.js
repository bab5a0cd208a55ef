// The results of one run: the numbered records of the plot output file read
// by position ("Line 1" .. "Line 14"), the LRFD performance table of the
// report, and the error block of a run that stopped.

const I5 = ['i', 5];
const E15 = ['r', 15];

// The layout of each record kind: fields ('i' integer, 'r' real, 'x' blanks) and widths.
const RECORDS = {
  1: { fields: [I5, I5, I5, I5], names: ['ICOM', 'IUNITS', 'KYL', 'kmatrix'] },
  2: { fields: [I5], names: ['sections'] },
  3: { fields: [I5], names: ['thrusts'] },
  4: { fields: [I5, ['x', 10], E15, E15], names: ['points', 'thrust', 'capacity'] },
  5: { fields: [E15, E15, E15], names: ['moment', 'ei', 'curvature'], label: /Sect#=\s*(?<section>\d+), AxLd#=\s*(?<thrust_index>\d+), CurvPnt#=\s*(?<point>\d+)/ },
  6: { fields: [I5], names: ['curves'] },
  7: { fields: [E15, I5], names: ['depth', 'points'] },
  8: { fields: [E15, E15], names: ['y', 'p'] },
  9: { fields: [I5, I5, I5], names: ['loads', 'nodes', 'IUNITS'] },
  10: { fields: [E15, E15, E15, E15, E15, E15], names: ['depth', 'deflection', 'moment', 'shear', 'soil_reaction', 'ei'] },
  11: { fields: [I5], names: ['points'], label: /case (?<case>\d+)\s*$/ },
  12: { fields: [E15, E15, E15, E15], names: ['pile_length', 'head_deflection', 'max_moment', 'max_shear'] },
  13: { fields: [E15, E15, E15, E15, E15], names: ['head_shear', 'head_deflection', 'max_moment', 'max_shear', 'head_rotation'] },
  14: { fields: [E15, E15, E15, E15, E15, E15, E15, E15], names: ['shear', 'moment', 'K22', 'K23', 'K32', 'K33', 'head_deflection', 'head_rotation'] },
};

function number(text, kind) {
  const t = text.trim();
  if (!t || t.includes('*')) return kind === 'i' ? null : NaN;
  const v = Number(t.replace('D', 'E'));
  return Number.isFinite(v) ? v : kind === 'i' ? null : NaN;
}

// The records of a plot output file, each { seq, values, label }, by kind.
export function readPlotFile(text) {
  const byKind = new Map();
  text.split('\n').forEach((line, seq) => {
    const m = line.match(/Line ?(\d+)/);
    if (!m) return;
    const kind = Number(m[1]);
    const reader = RECORDS[kind];
    const values = {};
    let pos = 0;
    let label = line;
    if (reader) {
      let k = 0;
      for (const [type, width] of reader.fields) {
        if (type !== 'x') values[reader.names[k++]] = number(line.slice(pos, pos + width), type);
        pos += width;
      }
      label = line.slice(pos).trim();
      const lm = reader.label && label.match(reader.label);
      if (lm) for (const [key, v] of Object.entries(lm.groups)) values[key] = Number(v);
    }
    if (!byKind.has(kind)) byKind.set(kind, []);
    byKind.get(kind).push({ seq, values, label });
  });
  return { records: (kind) => byKind.get(kind) || [] };
}

// Unit labels of the plotted quantities, by the unit system of "Line 1" (1 US, 2 SI, 3 generic).
export const UNITS = {
  1: { L: 'in', depth: 'in', F: 'lb', M: 'in-lb', P: 'lb/in', EI: 'lb-in²', KF: 'kips', KM: 'in-kips', KEI: 'kip-in²', CURV: 'rad/in', ES: 'lb/in²' },
  2: { L: 'm', depth: 'm', F: 'kN', M: 'kN-m', P: 'kN/m', EI: 'kN-m²', KF: 'kN', KM: 'kN-m', KEI: 'kN-m²', CURV: 'rad/m', ES: 'kN/m²' },
  3: { L: 'L', depth: 'L', F: 'F', M: 'F-L', P: 'F/L', EI: 'F-L²', KF: 'F', KM: 'F-L', KEI: 'F-L²', CURV: 'rad/L', ES: 'F/L²' },
};

// The moment-curvature records and the capacity of a user-defined moment-EI
// section carry the input units (lb-in in US units): brought to kip-in like the
// others. (The elastic-plastic records hold kip-in whatever their label says.)
function momentScale(label, unitSystem) {
  if (unitSystem !== 1) return 1;
  if (label.includes('Moment, EI, Curvature') || label.includes('for input M-EI')) return 1e-3;
  return 1;
}

// Every table of a run, each built from the plot output file and the report.
export function readResults(plotText, reportText) {
  const plot = readPlotFile(plotText);
  const first = plot.records(1)[0];
  const unitSystem = first && UNITS[first.values.IUNITS] ? first.values.IUNITS : 1;
  const units = UNITS[unitSystem];

  // Nodal response of every load case: "Line 10" records, cases ended by "Line 11".
  const caseEnds = plot.records(11).map((r) => r.seq);
  const cases = [];
  for (const r of plot.records(10)) {
    const c = caseEnds.filter((s) => s < r.seq).length;
    while (cases.length <= c) cases.push([]);
    cases[c].push(r.values);
  }
  const nodeCases = cases.filter((c) => c.length).map((nodes) => {
    const depth = nodes.map((n) => n.depth);
    const y = nodes.map((n) => n.deflection);
    const slope = y.map((_, i) => {
      const a = Math.max(0, i - 1);
      const b = Math.min(y.length - 1, i + 1);
      return b > a ? (y[b] - y[a]) / (depth[b] - depth[a]) : NaN;
    });
    const p = nodes.map((n) => n.soil_reaction);
    return {
      depth,
      deflection: y,
      slope,
      moment: nodes.map((n) => n.moment),
      shear: nodes.map((n) => n.shear),
      soil_reaction: p,
      ei: nodes.map((n) => n.ei),
      soil_modulus: y.map((v, i) => (v !== 0 ? -p[i] / v : 0)),
    };
  });

  const summary = plot.records(13).map((r, i) => ({ case: i + 1, ...r.values }));

  // p-y curves: "Line 7" heads a curve, its "Line 8" points follow.
  const heads = plot.records(7);
  const points = plot.records(8);
  const pyCurves = heads.map((h, n) => {
    const next = n + 1 < heads.length ? heads[n + 1].seq : Infinity;
    const mine = points.filter((p) => p.seq > h.seq && p.seq < next);
    const model = (h.label.match(/depth in (.*?), no\./) || [])[1] || '';
    return { depth: h.values.depth, model, y: mine.map((p) => p.values.y), p: mine.map((p) => p.values.p) };
  });

  // Moment-curvature: "Line 4" heads each (section, thrust); its "Line 5" points follow.
  const header = plot.records(3)[0];
  const perSection = header && header.values.thrusts ? header.values.thrusts : null;
  const caps = plot.records(4);
  const mcPoints = plot.records(5);
  const momentCurvature = caps.map((cap, k) => {
    const next = k + 1 < caps.length ? caps[k + 1].seq : Infinity;
    const mine = mcPoints.filter((p) => p.seq > cap.seq && p.seq < next);
    let section;
    let thrustIndex;
    if (mine.length && mine[0].values.section) [section, thrustIndex] = [mine[0].values.section, mine[0].values.thrust_index];
    else if (perSection) [section, thrustIndex] = [Math.floor(k / perSection) + 1, (k % perSection) + 1];
    else [section, thrustIndex] = [1, k + 1];
    return {
      section,
      thrustIndex,
      thrust: cap.values.thrust,
      capacity: cap.values.capacity * momentScale(cap.label, unitSystem),
      moment: mine.map((p) => p.values.moment * momentScale(p.label, unitSystem)),
      ei: mine.map((p) => p.values.ei * momentScale(p.label, unitSystem)),
      curvature: mine.map((p) => p.values.curvature),
    };
  });

  // Head deflection against pile length: each case's "Line 11" comes before its "Line 12" records.
  const ends = plot.records(11);
  const lengthStudy = [];
  for (const r of plot.records(12)) {
    let caseNo = null;
    ends.forEach((e, i) => {
      if (e.seq < r.seq) caseNo = e.values.case || i + 1;
    });
    let entry = lengthStudy.find((s) => s.case === caseNo);
    if (!entry) lengthStudy.push((entry = { case: caseNo, pile_length: [], head_deflection: [], max_moment: [], max_shear: [] }));
    for (const k of ['pile_length', 'head_deflection', 'max_moment', 'max_shear']) entry[k].push(r.values[k]);
  }

  const stiffness = plot.records(14).map((r, i) => ({ level: i + 1, ...r.values }));

  return { unitSystem, units, cases: nodeCases, summary, pyCurves, momentCurvature, lengthStudy, stiffness, lrfd: readLrfdTable(reportText) };
}

// The "LRFD Performance by Load Case Combination" table of the report.
export function readLrfdTable(report) {
  const lines = report.split('\n');
  const start = lines.findIndex((l) => l.includes('LRFD Performance by Load Case Combination'));
  if (start < 0) return [];
  const rows = [];
  const row = /^\s*(\d+)\s+(\d+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(Pass|> FAIL <)\s+(\S+)\s+(\S+)\s+(\S+)\s*(.*?)\s*$/;
  let started = false;
  for (let i = start + 1; i < lines.length; i++) {
    const m = lines[i].match(row);
    if (m) {
      started = true;
      rows.push({
        combination: Number(m[1]),
        section: Number(m[2]),
        phi: Number(m[3]),
        capacity: Number(m[4]),
        moment: Number(m[5]),
        fraction: Number(m[6]),
        pass: m[7] === 'Pass',
        shear: Number(m[8]),
        deflection: Number(m[9]),
        rotation: Number(m[10]),
        name: m[11],
      });
    } else if (started && lines[i].trim() === '') break;
  }
  return rows;
}

const HEADING = /\*{3,}\s*(Input Data|Runtime) Error No\.\s*(\d+)/;
const STOP_LINES = ['Tarvex ended prematurely', 'The analysis ended due to'];
const OTHER_HEADINGS = ['INPUT ERROR', '***** INPUT ERROR', 'SECTION DATA OUT-OF-ORDER'];

function untilStop(lines, start) {
  let end = start + 1;
  while (end < lines.length && !STOP_LINES.some((s) => lines[end].startsWith(s))) end++;
  return lines.slice(start, end).join('\n').replace(/^\n+|\s+$/g, '');
}

// The error block that the engine wrote for the error of return value RC: from
// its heading (in the runtime messages, else in the report) to the stop lines.
export function errorBlock(rc, messages, report) {
  let number;
  let want;
  if (rc > 100 && rc < 200) [number, want] = [rc - 100, 'Input Data'];
  else if (rc > 200 && rc < 300) [number, want] = [rc - 200, 'Runtime'];
  else if (rc === 999) [number, want] = [999, 'Runtime'];
  else return '';
  for (const text of [messages, report]) {
    const lines = text.split('\n');
    const start = lines.findIndex((l) => {
      const m = l.match(HEADING);
      return m && m[1] === want && Number(m[2]) === number;
    });
    if (start >= 0) return untilStop(lines, start);
  }
  const lines = report.split('\n');
  let stop = lines.findIndex((l) => STOP_LINES.some((s) => l.startsWith(s)));
  if (stop < 0) stop = lines.length;
  for (let i = stop - 1; i >= 0; i--) if (OTHER_HEADINGS.some((h) => lines[i].trimStart().startsWith(h))) return untilStop(lines, i);
  return '';
}
