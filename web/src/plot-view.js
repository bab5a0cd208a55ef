// One result plot: a uPlot chart (drag to zoom, double-click to reset, values
// under the cursor in its legend), the numbers as a table beside it, and
// PNG and CSV downloads. Depth plots have depth downward.

import uPlot from 'uplot';
import 'uplot/dist/uPlot.min.css';
import { el, downloadBlob, numberText } from './dom.js';

export const COLORS = ['#1f5fa8', '#c0392b', '#2e8b57', '#8e44ad', '#d35400', '#16a085', '#7f6000', '#34495e', '#e84393', '#5d6d7e'];

// Axis numbers short enough to stand side by side: large and small ones as 1.2e6.
function tickText(v) {
  if (v === null || v === undefined) return '';
  const a = Math.abs(v);
  if (a !== 0 && (a >= 1e5 || a < 1e-3)) return v.toExponential(1).replace('e+', 'e').replace('.0e', 'e');
  return String(Number(v.toPrecision(4)));
}
const ticks = (u, vals) => vals.map(tickText);

// Series sharing one x: the union of their x values, each y null where it has no point.
function align(series) {
  const xs = [...new Set(series.flatMap((s) => s.x.filter((v) => Number.isFinite(v))))].sort((a, b) => a - b);
  const index = new Map(xs.map((x, i) => [x, i]));
  const ys = series.map((s) => {
    const out = new Array(xs.length).fill(null);
    s.x.forEach((x, i) => {
      if (index.has(x) && Number.isFinite(s.y[i])) out[index.get(x)] = s.y[i];
    });
    return out;
  });
  return [xs, ...ys];
}

function csvOf(spec) {
  const rows = [];
  spec.series.forEach((s) => {
    rows.push([`${spec.xLabel}`, `${spec.yLabel} (${s.label})`].map(csvCell).join(','));
    s.x.forEach((x, i) => rows.push([x, s.y[i]].map(csvCell).join(',')));
    rows.push('');
  });
  return rows.join('\n');
}

function csvCell(v) {
  const t = typeof v === 'number' ? String(v) : String(v ?? '');
  return /[",\n]/.test(t) ? `"${t.replace(/"/g, '""')}"` : t;
}

// The numbers of every series, one table: x and each series' y in columns.
function tableOf(spec) {
  const table = el('table', { class: 'numbers' });
  const caption = el('caption', {}, `${spec.title}: numbers`);
  table.append(caption);
  const head = el('tr');
  spec.series.forEach((s) => {
    head.append(el('th', { scope: 'col' }, spec.xLabel), el('th', { scope: 'col' }, `${spec.yLabel} — ${s.label}`));
  });
  table.append(el('thead', {}, head));
  const body = el('tbody');
  const n = Math.max(...spec.series.map((s) => s.x.length));
  for (let i = 0; i < n; i++) {
    const tr = el('tr');
    spec.series.forEach((s) => {
      tr.append(el('td', {}, i < s.x.length ? numberText(s.x[i]) : ''), el('td', {}, i < s.y.length ? numberText(s.y[i]) : ''));
    });
    body.append(tr);
  }
  table.append(body);
  return table;
}

// spec: { name, title, xLabel, yLabel, series: [{ label, x, y, dash? }], depthDown?, marks?: [{ label, value, axis: 'y' }] }
// For a depth plot, x is the depth (drawn downward on the vertical axis) and y the response.
export function plotView(spec, width = 520) {
  const box = el('figure', { class: 'plot', 'data-plot': spec.name });
  const heading = el('figcaption', {}, spec.title);
  box.append(heading);
  const chartBox = el('div', { class: 'chart', role: 'img', 'aria-label': `${spec.title}: plot of ${spec.yLabel} against ${spec.xLabel}` });
  box.append(chartBox);

  const data = align(spec.series);
  const depth = !!spec.depthDown;
  const series = [{ label: spec.xLabel, value: (u, v) => numberText(v) }];
  spec.series.forEach((s, i) => {
    series.push({
      label: s.label,
      stroke: s.color || COLORS[i % COLORS.length],
      width: 1.5,
      dash: s.dash,
      spanGaps: true,
      points: { show: s.points ?? false, size: spec.bars && s.dash ? 8 : 5 },
      // A pinned run's series (dashed) goes over the bars as a line with its points.
      ...(spec.bars && !s.dash ? { paths: uPlot.paths.bars({ size: [0.5, 48] }), fill: `${COLORS[i % COLORS.length]}88` } : {}),
      value: (u, v) => numberText(v),
    });
  });
  const opts = {
    width,
    height: depth ? 440 : 320,
    series,
    scales: depth ? { x: { time: false, ori: 1, dir: -1 }, y: { ori: 0, dir: 1 } } : { x: { time: false } },
    axes: depth
      ? [
          { scale: 'x', side: 3, label: spec.xLabel, labelSize: 20, size: 56, values: ticks },
          { scale: 'y', side: 0, label: spec.yLabel, labelSize: 20, size: 36, values: ticks, space: 56 },
        ]
      : [
          { label: spec.xLabel, labelSize: 20, values: ticks, space: 64 },
          { label: spec.yLabel, labelSize: 20, size: 64, values: ticks },
        ],
    cursor: { drag: { x: true, y: false } },
    legend: { live: true },
    hooks: spec.marks?.length
      ? {
          draw: [
            (u) => {
              const ctx = u.ctx;
              ctx.save();
              ctx.strokeStyle = '#555';
              ctx.setLineDash([6, 4]);
              ctx.lineWidth = 1;
              ctx.fillStyle = '#333';
              ctx.font = `${12 * devicePixelRatio}px sans-serif`;
              for (const m of box.spec.marks) {
                const py = u.valToPos(m.value, 'y', true);
                if (!Number.isFinite(py)) continue;
                ctx.beginPath();
                ctx.moveTo(u.bbox.left, py);
                ctx.lineTo(u.bbox.left + u.bbox.width, py);
                ctx.stroke();
                ctx.textAlign = 'right';
                ctx.fillText(m.label, u.bbox.left + u.bbox.width - 6 * devicePixelRatio, py - 4 * devicePixelRatio);
              }
              ctx.restore();
            },
          ],
        }
      : {},
  };
  if (spec.bars) {
    opts.scales.x = { time: false, range: (u) => [u.data[0][0] - 0.6, u.data[0][u.data[0].length - 1] + 0.6] };
    opts.axes[0].incrs = [1];
  }
  if (spec.marks?.length) {
    const all = () => box.spec.series.flatMap((s) => s.y.filter(Number.isFinite)).concat(box.spec.marks.map((m) => m.value));
    opts.scales.y = { range: () => [Math.min(0, ...all()), Math.max(...all()) * 1.08] };
  }
  const chart = new uPlot(opts, data, chartBox);

  const tools = el('div', { class: 'plot-tools' });
  const png = el('button', { type: 'button', 'aria-label': `Download ${spec.title} as PNG` }, 'PNG');
  png.addEventListener('click', () => {
    chart.ctx.canvas.toBlob((b) => downloadBlob(b, `${box.spec.name}.png`), 'image/png');
  });
  const csv = el('button', { type: 'button', 'aria-label': `Download ${spec.title} as CSV` }, 'CSV');
  csv.addEventListener('click', () => downloadBlob(new Blob([csvOf(box.spec)], { type: 'text/csv' }), `${box.spec.name}.csv`));
  const numbers = el('details', { class: 'plot-numbers' });
  numbers.append(el('summary', {}, 'Numbers'));
  numbers.addEventListener('toggle', () => {
    if (numbers.open && numbers.children.length === 1) numbers.append(tableOf(box.spec));
  }, { once: false });
  tools.append(png, csv);
  box.append(tools, numbers);
  box.chart = chart;
  box.spec = spec;
  box.width = width;
  return box;
}

// The plot FIG drawn again with the numbers of SPEC, when it shows the same
// series the same way (a live run of an edited problem): far quicker than a new
// plot. Returns FIG, or null when a new plot is needed.
export function updatePlot(fig, spec, width) {
  const old = fig?.spec;
  if (!old || !spec.bars !== !old.bars || fig.width !== width || old.title !== spec.title || old.xLabel !== spec.xLabel || old.yLabel !== spec.yLabel) return null;
  if (old.series.length !== spec.series.length || old.series.some((s, i) => s.label !== spec.series[i].label || s.dash !== spec.series[i].dash)) return null;
  if ((old.marks || []).length !== (spec.marks || []).length) return null;
  fig.spec = spec;
  fig.chart.setData(align(spec.series));
  const numbers = fig.querySelector('.plot-numbers');
  if (numbers.children.length > 1) numbers.lastElementChild.replaceWith(tableOf(spec));
  return fig;
}
