// The results screen: every plot of a run with its numbers, and the tables
// of the load cases, the LRFD combinations and the pile-head stiffness.

import uPlot from 'uplot';
import { el, numberText } from './dom.js';
import { plotView as newPlot, updatePlot, COLORS } from './plot-view.js';

// The plots of the run shown before, by name: a plot that shows the same series
// is drawn again with the new numbers rather than made anew.
let earlier = new Map();
const plotView = (spec, width) => {
  const fig = updatePlot(earlier.get(spec.name), spec, width);
  if (fig) earlier.delete(spec.name);
  return fig || newPlot(spec, width);
};

// A change from the pinned value, as the table shows it beside the number.
function changeText(now, then) {
  const d = now - then;
  const rel = then !== 0 ? ` (${d > 0 ? '+' : ''}${(100 * d / Math.abs(then)).toPrecision(3)}\u00a0%)` : '';
  return `${d > 0 ? '+' : ''}${numberText(d)}${rel}`;
}

// A results table; with `pinned` rows (the same table of the pinned run), each
// number that differs from the pinned one is marked and its change shown.
function table(caption, columns, rows, rowClass, pinned = null) {
  const t = el('table', { class: 'results-table' });
  t.append(el('caption', {}, caption));
  t.append(el('thead', {}, el('tr', {}, columns.map((c) => el('th', { scope: 'col' }, c.label)))));
  const body = el('tbody');
  rows.forEach((r, i) => {
    const tr = el('tr', { class: rowClass ? rowClass(r) : null });
    const then = pinned?.[i];
    columns.forEach((c) => {
      const td = el('td', {}, c.text ? c.text(r) : numberText(r[c.key]));
      if (then && !c.text && numberText(r[c.key]) !== numberText(then[c.key]) && Number.isFinite(r[c.key]) && Number.isFinite(then[c.key])) {
        td.classList.add('differs');
        td.append(el('span', { class: 'change' }, changeText(r[c.key], then[c.key])));
        td.title = `Pinned: ${numberText(then[c.key])}`;
      } else if (then && c.text && c.text(r) !== c.text(then)) {
        td.classList.add('differs');
        td.title = `Pinned: ${c.text(then)}`;
      }
      tr.append(td);
    });
    body.append(tr);
  });
  t.append(body);
  return t;
}

// The same table for the pinned run and this one, side by side, the differences marked.
function comparedTables(caption, columns, rows, rowClass, pinned, pinnedRows) {
  if (!pinned) return [table(caption, columns, rows, rowClass)];
  return [
    el('div', { class: 'compared-box' },
      el('h3', { class: 'compared-title' }, caption),
      el('div', { class: 'compared' },
        table(`Pinned: “${pinned.name}”`, columns, pinnedRows, rowClass),
        table('This run, its differences marked', columns, rows, rowClass, pinnedRows))),
  ];
}

// Series of the pinned run beside this run's: dashed, in the colour of the same case.
function overlay(series, pinned, pinnedSeries) {
  if (!pinned) return series;
  return [
    ...series,
    ...pinnedSeries.map((s, i) => ({ ...s, label: `${pinned.name}: ${s.label}`, color: COLORS[i % COLORS.length], dash: [7, 5] })),
  ];
}

const caseLabel = (i) => `Load case ${i + 1}`;

// The plots against depth: one series per load case.
function depthPlots(res, pinned) {
  const u = res.units;
  const pin = pinned?.results;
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
      series: overlay(
        res.cases.map((c, i) => ({ label: caseLabel(i), x: c.depth, y: c[key] })),
        pinned,
        pin ? pin.cases.map((c, i) => ({ label: caseLabel(i), x: c.depth, y: c[key] })) : [],
      ),
    }, 360),
  );
}

// res: this run's results; pinned: { name, results } of a pinned run, drawn under it.
export function renderResults(box, res, pinned = null) {
  const pin = pinned?.results;
  earlier = new Map([...box.querySelectorAll('figure.plot')].map((f) => [f.dataset.plot, f]));
  const u = res.units;
  const parts = [];

  if (res.summary.length) {
    parts.push(
      el('section', { class: 'result-part', 'aria-label': 'Summary of load cases' },
        ...comparedTables('Summary of pile responses by load case', [
          { label: 'Case', key: 'case', text: (r) => String(r.case) },
          { label: `Head shear (${u.F})`, key: 'head_shear' },
          { label: `Head deflection (${u.L})`, key: 'head_deflection' },
          { label: `Maximum moment (${u.M})`, key: 'max_moment' },
          { label: `Maximum shear (${u.F})`, key: 'max_shear' },
          { label: 'Head rotation (rad)', key: 'head_rotation' },
        ], res.summary, null, pin?.summary.length ? pinned : null, pin?.summary)),
    );
  }

  if (res.cases.length) parts.push(el('section', { class: 'result-part plots-grid', 'aria-label': 'Response against depth' }, depthPlots(res, pinned)));

  if (res.lrfd.length) {
    const lrfdPlot = plotView({
      name: 'lrfd',
      title: 'LRFD: factored moment fraction mobilized by combination',
      xLabel: 'Load combination',
      yLabel: 'Mmax / (φ Mn)',
      series: overlay(
        [{ label: 'Fraction mobilized', x: res.lrfd.map((r) => r.combination), y: res.lrfd.map((r) => r.fraction), points: true }],
        pin?.lrfd.length ? pinned : null,
        pin?.lrfd.length ? [{ label: 'Fraction mobilized', x: pin.lrfd.map((r) => r.combination), y: pin.lrfd.map((r) => r.fraction), points: true }] : [],
      ),
      marks: [{ label: 'Capacity (1.0)', value: 1 }],
      bars: true,
    }, 520);
    parts.push(
      el('section', { class: 'result-part side-by-side', 'aria-label': 'LRFD performance' },
        lrfdPlot,
        ...comparedTables('LRFD performance by load case combination', [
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
        ], res.lrfd, (r) => (r.pass ? 'pass' : 'fail'), pin?.lrfd.length ? pinned : null, pin?.lrfd)),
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
          series: overlay(
            res.pyCurves.map((c) => ({ label: `${numberText(c.depth)} ${u.depth}, ${c.model}`, x: c.y, y: c.p })),
            pinned,
            (pin?.pyCurves || []).map((c) => ({ label: `${numberText(c.depth)} ${u.depth}, ${c.model}`, x: c.y, y: c.p })),
          ),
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
          series: overlay(
            res.momentCurvature.map((c) => ({ label: label(c), x: c.curvature, y: c.moment })),
            pinned,
            (pin?.momentCurvature || []).map((c) => ({ label: label(c), x: c.curvature, y: c.moment })),
          ),
          marks: marks.slice(0, 6),
        }, 560),
        plotView({
          name: 'bending-stiffness',
          title: 'Bending stiffness against moment',
          xLabel: `Moment (${u.KM})`,
          yLabel: `EI (${u.KEI})`,
          series: overlay(
            res.momentCurvature.map((c) => ({ label: label(c), x: c.moment, y: c.ei })),
            pinned,
            (pin?.momentCurvature || []).map((c) => ({ label: label(c), x: c.moment, y: c.ei })),
          ),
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
          series: overlay(
            res.lengthStudy.map((s) => ({ label: `Load case ${s.case}`, x: s.pile_length, y: s.head_deflection, points: true })),
            pinned,
            (pin?.lengthStudy || []).map((s) => ({ label: `Load case ${s.case}`, x: s.pile_length, y: s.head_deflection, points: true })),
          ),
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
  box.replaceChildren(...parts);
  // The plots of the run before that were not drawn again give back their listeners and canvases.
  for (const fig of earlier.values()) fig.chart?.destroy();
  earlier = new Map();
}

export { uPlot, COLORS };
