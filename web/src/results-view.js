// The results screen: every plot of a run with its numbers, and the tables
// of the load cases, the LRFD combinations and the pile-head stiffness.

import uPlot from 'uplot';
import { el, numberText } from './dom.js';
import { plotView, COLORS } from './plot-view.js';

function table(caption, columns, rows, rowClass) {
  const t = el('table', { class: 'results-table' });
  t.append(el('caption', {}, caption));
  t.append(el('thead', {}, el('tr', {}, columns.map((c) => el('th', { scope: 'col' }, c.label)))));
  const body = el('tbody');
  for (const r of rows) {
    const tr = el('tr', { class: rowClass ? rowClass(r) : null });
    columns.forEach((c) => tr.append(el('td', {}, c.text ? c.text(r) : numberText(r[c.key]))));
    body.append(tr);
  }
  t.append(body);
  return t;
}

const caseLabel = (i) => `Load case ${i + 1}`;

// The plots against depth: one series per load case.
function depthPlots(res) {
  const u = res.units;
  const defs = [
    ['deflection', 'Lateral deflection', `Deflection (${u.L})`, 'deflection'],
    ['slope', 'Slope', 'Slope (rad)', 'slope'],
    ['moment', 'Bending moment', `Moment (${u.M})`, 'moment'],
    ['shear', 'Shear force', `Shear (${u.F})`, 'shear'],
    ['soil-reaction', 'Soil reaction', `Soil reaction p (${u.P})`, 'soil_reaction'],
    ['soil-modulus', 'Soil-spring stiffness', `Secant modulus Es = −p/y (${u.ES})`, 'soil_modulus'],
    ['bending-stiffness-depth', 'Bending stiffness along the pile', `EI (${u.EI})`, 'ei'],
  ];
  return defs.map(([name, title, yLabel, key]) =>
    plotView({
      name,
      title,
      xLabel: `Depth below pile head (${u.depth})`,
      yLabel,
      depthDown: true,
      series: res.cases.map((c, i) => ({ label: caseLabel(i), x: c.depth, y: c[key] })),
    }, 360),
  );
}

export function renderResults(box, res) {
  // The plots of the run before give back their listeners and canvases.
  for (const fig of box.querySelectorAll('figure.plot')) fig.chart?.destroy();
  box.replaceChildren();
  const u = res.units;
  const parts = [];

  if (res.summary.length) {
    parts.push(
      el('section', { class: 'result-part', 'aria-label': 'Summary of load cases' },
        table('Summary of pile responses by load case', [
          { label: 'Case', key: 'case', text: (r) => String(r.case) },
          { label: `Head shear (${u.F})`, key: 'head_shear' },
          { label: `Head deflection (${u.L})`, key: 'head_deflection' },
          { label: `Maximum moment (${u.M})`, key: 'max_moment' },
          { label: `Maximum shear (${u.F})`, key: 'max_shear' },
          { label: 'Head rotation (rad)', key: 'head_rotation' },
        ], res.summary)),
    );
  }

  if (res.cases.length) parts.push(el('section', { class: 'result-part plots-grid', 'aria-label': 'Response against depth' }, depthPlots(res)));

  if (res.lrfd.length) {
    const lrfdPlot = plotView({
      name: 'lrfd',
      title: 'LRFD: factored moment fraction mobilized by combination',
      xLabel: 'Load combination',
      yLabel: 'Mmax / (φ Mn)',
      series: [{ label: 'Fraction mobilized', x: res.lrfd.map((r) => r.combination), y: res.lrfd.map((r) => r.fraction), points: true }],
      marks: [{ label: 'Capacity (1.0)', value: 1 }],
      bars: true,
    }, 520);
    parts.push(
      el('section', { class: 'result-part side-by-side', 'aria-label': 'LRFD performance' },
        lrfdPlot,
        table('LRFD performance by load case combination', [
          { label: 'Comb.', key: 'combination', text: (r) => String(r.combination) },
          { label: 'Section', key: 'section', text: (r) => String(r.section) },
          { label: 'φ', key: 'phi' },
          { label: `φ Mn (${u.M})`, key: 'capacity' },
          { label: `Mmax (${u.M})`, key: 'moment' },
          { label: 'Fraction', key: 'fraction' },
          { label: 'Result', key: 'pass', text: (r) => (r.pass ? 'Pass' : 'FAIL') },
          { label: `Vmax (${u.F})`, key: 'shear' },
          { label: `Head deflection (${u.L})`, key: 'deflection' },
          { label: 'Head rotation (rad)', key: 'rotation' },
          { label: 'Combination', key: 'name', text: (r) => r.name },
        ], res.lrfd, (r) => (r.pass ? 'pass' : 'fail'))),
    );
  }

  if (res.pyCurves.length) {
    parts.push(
      el('section', { class: 'result-part', 'aria-label': 'p-y curves' },
        plotView({
          name: 'py-curves',
          title: 'p-y curves at the requested depths',
          xLabel: `Deflection y (${u.L})`,
          yLabel: `Soil resistance p (${u.P})`,
          series: res.pyCurves.map((c) => ({ label: `${numberText(c.depth)} ${u.depth}, ${c.model}`, x: c.y, y: c.p })),
        }, 760)),
    );
  }

  if (res.momentCurvature.length) {
    const label = (c) => `Section ${c.section}, thrust ${numberText(c.thrust)} ${u.KF}`;
    const marks = [];
    const seen = new Set();
    res.momentCurvature.forEach((c) => {
      if (!Number.isFinite(c.capacity) || seen.has(c.capacity)) return;
      seen.add(c.capacity);
      marks.push({ label: `Mn ${numberText(c.capacity)} (${label(c)})`, value: c.capacity });
    });
    parts.push(
      el('section', { class: 'result-part plots-grid', 'aria-label': 'Moment-curvature' },
        plotView({
          name: 'moment-curvature',
          title: 'Moment against curvature, nominal capacity marked',
          xLabel: `Curvature (${u.CURV})`,
          yLabel: `Moment (${u.KM})`,
          series: res.momentCurvature.map((c) => ({ label: label(c), x: c.curvature, y: c.moment })),
          marks: marks.slice(0, 6),
        }, 560),
        plotView({
          name: 'bending-stiffness',
          title: 'Bending stiffness against moment',
          xLabel: `Moment (${u.KM})`,
          yLabel: `EI (${u.KEI})`,
          series: res.momentCurvature.map((c) => ({ label: label(c), x: c.moment, y: c.ei })),
        }, 560),
        table('Nominal moment capacity of each section and thrust', [
          { label: 'Section', key: 'section', text: (r) => String(r.section) },
          { label: 'Thrust no.', key: 'thrustIndex', text: (r) => String(r.thrustIndex) },
          { label: `Axial thrust (${u.KF})`, key: 'thrust' },
          { label: `Nominal moment capacity (${u.KM})`, key: 'capacity' },
        ], res.momentCurvature)),
    );
  }

  if (res.lengthStudy.length) {
    parts.push(
      el('section', { class: 'result-part side-by-side', 'aria-label': 'Pile length study' },
        plotView({
          name: 'length-study',
          title: 'Pile-head deflection against pile length',
          xLabel: `Pile length (${u.L})`,
          yLabel: `Head deflection (${u.L})`,
          series: res.lengthStudy.map((s) => ({ label: `Load case ${s.case}`, x: s.pile_length, y: s.head_deflection, points: true })),
        }, 560)),
    );
  }

  if (res.stiffness.length) {
    parts.push(
      el('section', { class: 'result-part', 'aria-label': 'Pile-head stiffness matrix' },
        table('Pile-head stiffness matrix at ten load levels', [
          { label: 'Level', key: 'level', text: (r) => String(r.level) },
          { label: `Shear (${u.F})`, key: 'shear' },
          { label: `Moment (${u.M})`, key: 'moment' },
          { label: `K22 (${u.F}/${u.L})`, key: 'K22' },
          { label: `K23 (${u.F}/rad)`, key: 'K23' },
          { label: `K32 (${u.M}/${u.L})`, key: 'K32' },
          { label: `K33 (${u.M}/rad)`, key: 'K33' },
          { label: `Head deflection (${u.L})`, key: 'head_deflection' },
          { label: 'Head rotation (rad)', key: 'head_rotation' },
        ], res.stiffness)),
    );
  }

  if (!parts.length) parts.push(el('p', { class: 'empty' }, 'This run wrote no results to plot. The report says why.'));
  box.append(...parts);
}

export { uPlot, COLORS };
