// Drawings of the input: the cross-section of a pile section with its bars or
// strands, and the soil profile beside the pile. SVG built node by node; every
// label is set as text.

import { schema, unitOf, recordTitle, sectionByRecord } from './problem.js';
import { numberText } from './dom.js';

const NS = 'http://www.w3.org/2000/svg';

function svg(tag, attrs = {}, text) {
  const n = document.createElementNS(NS, tag);
  for (const [k, v] of Object.entries(attrs)) n.setAttribute(k, String(v));
  if (text !== undefined) n.textContent = text;
  return n;
}

const STEEL = '#5d6d7e';
const CONCRETE = '#d9d4c7';
const BAR = '#1b2631';

function polygon(points, attrs) {
  return svg('polygon', { points: points.map((p) => p.join(',')).join(' '), ...attrs });
}

function octagon(cx, cy, w) {
  const a = w / 2;
  const b = a * Math.tan(Math.PI / 8);
  return [[cx - b, cy - a], [cx + b, cy - a], [cx + a, cy - b], [cx + a, cy + b], [cx + b, cy + a], [cx - b, cy + a], [cx - a, cy + b], [cx - a, cy - b]];
}

function chamfered(cx, cy, w, c) {
  const a = w / 2;
  return [[cx - a + c, cy - a], [cx + a - c, cy - a], [cx + a, cy - a + c], [cx + a, cy + a - c], [cx + a - c, cy + a], [cx - a + c, cy + a], [cx - a, cy + a - c], [cx - a, cy - a + c]];
}

// Places of bars or strands on a circle of radius r: [x, y] from the centre.
function onCircle(n, r) {
  return Array.from({ length: Math.max(0, n) }, (_, k) => [r * Math.cos((2 * Math.PI * k) / n - Math.PI / 2), r * Math.sin((2 * Math.PI * k) / n - Math.PI / 2)]);
}

// The outline size of a section (its larger dimension), in section units.
function sizeOf(sec) {
  const code = sectionByRecord(sec.record).code;
  if (code === 11 || code === 12) return Math.max(sec.width_top || 0, sec.depth_top || 0, sec.hole_diameter || 0) || 1;
  return Math.max(sec.diameter || 0, sec.width || 0, sec.depth || 0) || 1;
}

export function sectionDrawing(sec, units) {
  const size = 220;
  const pad = 24;
  const box = svg('svg', { viewBox: `0 0 ${size} ${size + 28}`, width: size, height: size + 28, role: 'img', class: 'section-drawing' });
  const code = sectionByRecord(sec.record).code;
  const dim = unitOf('dimension', units);
  box.append(svg('title', {}, `Cross-section: ${recordTitle(sec.record)}`));
  const D = sizeOf(sec);
  const s = (size - 2 * pad) / D; // drawing units per section unit
  const cx = size / 2;
  const cy = size / 2;
  const g = svg('g');
  box.append(g);
  const circle = (d, fill, stroke = '#333') => g.append(svg('circle', { cx, cy, r: Math.max(0.5, (d * s) / 2), fill, stroke, 'stroke-width': 1 }));
  let caption = '';
  const shape = code === 11 || code === 12 ? sec.shape : null;
  if ([1, 2, 3, 5, 6, 13, 14].includes(code) || shape === 2 || shape === 6) {
    const d = code === 11 || code === 12 ? sec.width_top : sec.diameter;
    if (shape === 6 && sec.hole_diameter) circle(sec.hole_diameter, '#ece6d8');
    if (code === 2 || code === 3) {
      circle(d, STEEL);
      circle(d - 2 * sec.casing_thickness, CONCRETE);
    } else circle(d, code === 14 ? STEEL : CONCRETE);
    if (code === 3) {
      circle(sec.core_diameter, STEEL);
      circle(sec.core_diameter - 2 * sec.core_thickness, sec.core_filled ? CONCRETE : '#fff');
    }
    if (code === 6) circle(sec.void_diameter, '#fff');
    caption = `D = ${numberText(d)} ${dim}`;
  } else if (code === 4 || shape === 3) {
    const d = code === 4 ? sec.diameter : sec.width_top;
    const t = code === 4 ? sec.wall_thickness : sec.wall_thickness_top;
    circle(d, STEEL);
    circle(d - 2 * t, '#fff');
    caption = `D = ${numberText(d)} ${dim}, t = ${numberText(t)} ${dim}`;
  } else if (code === 0 || shape === 1) {
    const w = code === 0 ? sec.width : sec.width_top;
    const h = code === 0 ? sec.depth : sec.depth_top;
    g.append(svg('rect', { x: cx - (w * s) / 2, y: cy - (h * s) / 2, width: w * s, height: h * s, fill: CONCRETE, stroke: '#333' }));
    caption = `${numberText(h)} × ${numberText(w)} ${dim}`;
  } else if (code === 7 || code === 8) {
    g.append(polygon(chamfered(cx, cy, sec.width * s, sec.chamfer * s), { fill: CONCRETE, stroke: '#333' }));
    if (code === 8) circle(sec.void_diameter, '#fff');
    caption = `${numberText(sec.width)} ${dim} square`;
  } else if (code === 9 || code === 10) {
    g.append(polygon(octagon(cx, cy, sec.width * s), { fill: CONCRETE, stroke: '#333' }));
    if (code === 10) circle(sec.void_diameter, '#fff');
    caption = `${numberText(sec.width)} ${dim} octagon`;
  } else if (shape === 4 || shape === 5) {
    const b = sec.width_top * s;
    const h = sec.depth_top * s;
    const tf = Math.max(1, sec.flange_thickness * s);
    const tw = Math.max(1, sec.web_thickness * s);
    const H = [
      [cx - b / 2, cy - h / 2], [cx + b / 2, cy - h / 2], [cx + b / 2, cy - h / 2 + tf], [cx + tw / 2, cy - h / 2 + tf],
      [cx + tw / 2, cy + h / 2 - tf], [cx + b / 2, cy + h / 2 - tf], [cx + b / 2, cy + h / 2], [cx - b / 2, cy + h / 2],
      [cx - b / 2, cy + h / 2 - tf], [cx - tw / 2, cy + h / 2 - tf], [cx - tw / 2, cy - h / 2 + tf], [cx - b / 2, cy - h / 2 + tf],
    ];
    const poly = polygon(H, { fill: STEEL, stroke: '#333' });
    // Strong axis: bending about the web's normal; weak axis: the H turned a quarter.
    if (shape === 5) poly.setAttribute('transform', `rotate(90 ${cx} ${cy})`);
    g.append(poly);
    caption = `H-pile ${numberText(sec.depth_top)} × ${numberText(sec.width_top)} ${dim}, ${shape === 4 ? 'strong' : 'weak'} axis`;
  }

  // Bars and strands.
  const dots = [];
  if (sec.rebar) {
    const L = sec.rebar.layout;
    if (L.record === 'RebarCircle') {
      const outer = code === 0 ? Math.min(sec.width, sec.depth) : sec.diameter - (code === 2 || code === 3 ? 2 * sec.casing_thickness : 0);
      const r = outer / 2 - L.cover - L.bar_diameter / 2;
      for (const [x, y] of onCircle(L.positions, r)) dots.push([x, y, L.bar_diameter]);
    } else for (const b of L.bars) dots.push([b.x, -b.y, b.diameter]);
  }
  if (sec.strands) {
    const S = sec.strands;
    const strandD = D / 40;
    if (S.record === 'StrandsAuto') {
      const r = (sec.diameter || sec.width) / 2 - S.cover;
      for (const [x, y] of onCircle(S.count, r)) dots.push([x, y, strandD]);
    } else for (const t of S.strands) dots.push([t.x, -t.y, strandD]);
  }
  for (const [x, y, d] of dots) g.append(svg('circle', { cx: cx + x * s, cy: cy + y * s, r: Math.max(1.5, (d * s) / 2), fill: BAR }));
  if (dots.length) caption += `, ${dots.length} ${sec.strands ? 'strands' : 'bars'}`;
  box.append(svg('text', { x: size / 2, y: size + 18, 'text-anchor': 'middle', class: 'drawing-caption' }, caption));
  box.setAttribute('aria-label', `Cross-section of a ${recordTitle(sec.record).toLowerCase()}: ${caption}`);
  return box;
}

const SOIL_COLORS = ['#c9b79c', '#e3cf8f', '#a9b8a0', '#b9a3c2', '#9fb6c9', '#d8a98f', '#c2c29a'];

export function soilProfileDrawing(p, units) {
  const W = 260;
  const H = 420;
  const top = 16;
  const bottom = H - 16;
  const depthUnit = unitOf('depth', units);
  const layers = p.soil_layers || [];
  const pileLength = (p.sections || []).filter((s) => sectionByRecord(s.record).code !== 14).reduce((a, s) => a + (s.length || 0), 0);
  const maxDepth = Math.max(pileLength, ...layers.map((l) => l.bottom), 1);
  const y = (d) => top + ((bottom - top) * d) / maxDepth;
  const box = svg('svg', { viewBox: `0 0 ${W} ${H}`, width: W, height: H, role: 'img', class: 'soil-drawing' });
  box.append(svg('title', {}, 'Soil profile beside the pile'));
  layers.forEach((l, i) => {
    const y0 = y(l.top);
    const y1 = y(l.bottom);
    box.append(svg('rect', { x: 60, y: y0, width: W - 70, height: Math.max(1, y1 - y0), fill: SOIL_COLORS[schema.soil_models.findIndex((m) => m.record === l.record) % SOIL_COLORS.length], stroke: '#6e6e6e' }));
    if (y1 - y0 > 14) box.append(svg('text', { x: 130, y: (y0 + y1) / 2 + 4, class: 'drawing-label' }, `${i + 1}. ${recordTitle(l.record)}`));
    box.append(svg('text', { x: 54, y: y0 + 4, 'text-anchor': 'end', class: 'drawing-tick' }, numberText(l.top)));
  });
  if (layers.length) box.append(svg('text', { x: 54, y: y(layers[layers.length - 1].bottom), 'text-anchor': 'end', class: 'drawing-tick' }, numberText(layers[layers.length - 1].bottom)));
  // The pile: its sections from the head down.
  let d = 0;
  (p.sections || []).forEach((s, i) => {
    if (sectionByRecord(s.record).code === 14) return;
    const y0 = y(d);
    d += s.length || 0;
    box.append(svg('rect', { x: 90, y: y0, width: 22, height: Math.max(1, y(d) - y0), fill: i % 2 ? '#8c8c8c' : '#5f6a6a', stroke: '#222' }));
  });
  box.append(svg('text', { x: 4, y: 12, class: 'drawing-tick' }, `Depth (${depthUnit})`));
  box.setAttribute('aria-label', `Soil profile: ${layers.length} layers to ${numberText(maxDepth)} ${depthUnit}; pile ${numberText(pileLength)} ${depthUnit} long`);
  return box;
}
