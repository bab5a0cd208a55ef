// The output report as text, with a search that marks every match and steps
// through them. Matches are marked by splitting the text into text nodes and
// <mark> elements: the report never goes into the page as markup.

import { el } from './dom.js';

let reportText = '';
let marks = [];
let current = -1;
let lastQuery = '';
const MAX_MARKS = 2000;

export function showReport(text) {
  reportText = text;
  marks = [];
  current = -1;
  lastQuery = '';
  document.getElementById('report').textContent = text;
  document.getElementById('report-matches').textContent = '';
}

function markAll(query) {
  const pre = document.getElementById('report');
  marks = [];
  current = -1;
  if (!query) {
    pre.textContent = reportText;
    return;
  }
  const lower = reportText.toLowerCase();
  const q = query.toLowerCase();
  const frag = document.createDocumentFragment();
  let pos = 0;
  for (let i = lower.indexOf(q); i >= 0 && marks.length < MAX_MARKS; i = lower.indexOf(q, i + q.length)) {
    frag.append(document.createTextNode(reportText.slice(pos, i)));
    const m = el('mark', {}, reportText.slice(i, i + q.length));
    marks.push(m);
    frag.append(m);
    pos = i + q.length;
  }
  frag.append(document.createTextNode(reportText.slice(pos)));
  pre.replaceChildren(frag);
}

function findNext() {
  const query = document.getElementById('report-search').value;
  if (query !== lastQuery) {
    markAll(query);
    lastQuery = query;
  }
  const out = document.getElementById('report-matches');
  if (!query) {
    out.textContent = '';
    return;
  }
  if (!marks.length) {
    out.textContent = 'No match.';
    return;
  }
  if (current >= 0) marks[current].classList.remove('current');
  current = (current + 1) % marks.length;
  marks[current].classList.add('current');
  marks[current].scrollIntoView({ block: 'center' });
  out.textContent = `Match ${current + 1} of ${marks.length}${marks.length === MAX_MARKS ? '+' : ''}.`;
}

export function setupReportSearch() {
  document.getElementById('report-search-form').addEventListener('submit', (e) => {
    e.preventDefault();
    findNext();
  });
}
