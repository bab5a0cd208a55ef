// The page: one state object that the views read and the forms edit, the
// engine worker, and the controls that open, save and run a problem.

import './style.css';
import { el, downloadBlob } from './dom.js';
import { Engine, statusLine } from './engine.js';
import { readProblem, writeProblem, isKeywordFile, InputFileError } from './keyword-file.js';
import { emptyProblem } from './problem.js';
import { readResults, errorBlock } from './results.js';
import { renderResults } from './results-view.js';
import { renderForms, markFieldError, clearFieldErrors } from './forms.js';
import { errorField } from './error-fields.js';
import { readEarlierFormat, responseRecords, NotConvertible } from './earlier-formats.js';
import { setupReportSearch, showReport } from './report-view.js';
import { setupTabs, selectTab } from './tabs.js';
import { linkFor, problemInLink, keepProblem, keptProblem } from './share.js';
import { EditHistory } from './history.js';
import { setupStudy } from './study-view.js';

const latin1 = new TextDecoder('latin1');

// The one state of the page.
export const state = {
  inputName: null, // file name of the problem, as NAMES.DAT names it
  inputBytes: null, // the file as opened (run as it is until the forms change it)
  problem: null, // the problem model, when the file is a keyword file or was started here
  edited: false, // the forms changed the problem since it was opened
  formatNote: '',
  run: null, // the last run: rc, the three files, their names
  results: null, // what the last shown run's plot output file holds
  pinned: null, // a run kept to compare with: { name, results }
  revision: 0, // counts the edits: a live run of an earlier revision is outdated
};

const $ = (id) => document.getElementById(id);
let engine = null;
// Each run and each opened problem takes the next number: a run whose number is
// no longer the last one ended after its problem was replaced, and is not shown.
let generation = 0;

function encodeLatin1(text) {
  const out = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    out[i] = c < 256 ? c : 63; // '?': the file holds Latin-1 characters only
  }
  return out;
}

function setStatus(text, kind = '') {
  const s = $('status');
  s.textContent = text;
  s.className = kind;
}

// The first title line: from the forms, else from an earlier-format file (its
// first line, or the line after the "TARVEX5" tag).
function firstTitle() {
  if (state.problem) return state.problem.title?.[0]?.trim();
  if (!state.inputBytes) return '';
  const lines = latin1.decode(state.inputBytes.subarray(0, 2048)).split(/\r?\n/);
  return (lines[0].startsWith('TARVEX5') ? lines[1] : lines[0])?.trim();
}

function showProblemName() {
  const t = firstTitle();
  $('problem-name').textContent = state.inputName ? `${state.inputName}${t ? ` — ${t}` : ''}${state.edited ? ' (edited)' : ''}` : 'No problem open.';
}

// The text a run reads: the file as opened, or the keyword file of the edited problem.
function problemText() {
  if (state.problem && (state.edited || !state.inputBytes)) return writeProblem(state.problem).text;
  return state.inputBytes ? latin1.decode(state.inputBytes) : null;
}

let keepTimer = null;
function keepSoon() {
  clearTimeout(keepTimer);
  keepTimer = setTimeout(() => {
    try {
      const text = problemText();
      if (text !== null) keepProblem(state.inputName, text);
    } catch {
      // a problem that cannot be written yet is kept once it can
    }
  }, 300);
}

function formsChanged() {
  state.edited = true;
  state.revision++;
  showProblemName();
  history.edited(state.problem);
  keepSoon();
  liveEdit();
}

// ------------------------------------------------------------------ undo

const history = new EditHistory(() => {
  $('undo').disabled = !history.canUndo;
  $('redo').disabled = !history.canRedo;
});

function restore(problem) {
  if (!problem) return;
  state.problem = problem;
  state.edited = true;
  state.revision++;
  renderForms($('problem-forms'), state, formsChanged);
  showProblemName();
  keepSoon();
  liveEdit();
}

// ------------------------------------------------------------------ live mode
// With "Live" on, every edit runs the problem again. One run at a time: edits
// that come while a run is going make it outdated (its results are never
// shown) and the last of them runs as soon as it ends.

const LIVE_PAUSE_MS = 0; // edits of the same moment run once
let liveBusy = false;
let liveAgain = false;
const isLive = () => $('live').checked;

function liveEdit() {
  if (!isLive() || !state.inputName) return;
  state.editedAt = performance.now();
  if (liveBusy) {
    liveAgain = true;
    return;
  }
  liveBusy = true;
  setTimeout(liveLoop, LIVE_PAUSE_MS);
}

async function liveLoop() {
  do {
    liveAgain = false;
    await run({ live: true });
  } while (liveAgain && isLive());
  liveBusy = false;
}

function setLive(on) {
  $('panels').classList.toggle('live', on);
  if (on) {
    if (!['tab-problem', 'tab-results'].includes(document.querySelector('[role="tab"][aria-selected="true"]').id)) selectTab('tab-problem');
    state.editedAt = performance.now();
    if (state.inputName && !liveBusy) {
      liveBusy = true;
      liveLoop();
    }
  }
}

function counted(key) {
  document.body.dataset[key] = String(Number(document.body.dataset[key] || 0) + 1);
}

function openProblem(name, bytes) {
  generation++;
  delete document.body.dataset.converted;
  state.inputName = name;
  state.inputBytes = bytes;
  state.edited = false;
  state.problem = null;
  state.formatNote = '';
  const text = latin1.decode(bytes);
  if (isKeywordFile(text)) {
    try {
      state.problem = readProblem(text, name);
    } catch (e) {
      state.formatNote = e instanceof InputFileError
        ? `The forms cannot show this file (${e.message}). Run it to see the engine's own words about it.`
        : `The forms cannot show this file: ${e.message}`;
    }
  } else {
    state.formatNote = 'This file is in an earlier input format. Run it as it is; the forms edit problems in the keyword format ("TARVEX6").';
    convertEarlier(name, bytes, text);
  }
  renderForms($('problem-forms'), state, formsChanged);
  clearRun();
  showProblemName();
  $('run').disabled = false;
  $('share').disabled = false;
  // Only a problem in the forms is saved as a keyword file.
  $('save-input').disabled = !state.problem;
  setStatus('Ready to run.');
  if (!isLive()) selectTab('tab-problem');
  history.reset(state.problem);
  keepProblem(name, text);
  liveEdit();
}

// An earlier-format file in the forms: converted to the keyword model, and kept
// only when the engine gives the converted problem the same pile response
// (plot output file from "Line 6" on) and the same return value as the file.
async function convertEarlier(name, bytes, text) {
  let p;
  try {
    p = readEarlierFormat(text, name);
  } catch (e) {
    state.formatNote += e instanceof NotConvertible ? ` The forms cannot take this one: ${e.message}.` : '';
    renderForms($('problem-forms'), state, formsChanged);
    document.body.dataset.converted = 'no';
    return;
  }
  engine ||= new Engine();
  let original;
  let converted;
  try {
    original = await engine.run(name, bytes);
    converted = await engine.run(name, encodeLatin1(writeProblem(p).text));
  } catch {
    return;
  }
  if (state.inputBytes !== bytes) return; // another problem was opened meanwhile
  if (original.rc === converted.rc && original.rc <= 0 && responseRecords(original.plot) === responseRecords(converted.plot)) {
    state.problem = p;
    state.formatNote =
      'This file is in an earlier input format. Its problem is shown in the forms: converted to the keyword format, it gives the same pile response. ' +
      'Run runs the file as it was opened until the forms change it; "Save input file" saves the keyword file.';
    $('save-input').disabled = false;
    history.reset(p);
  } else {
    state.formatNote += ' The forms cannot take this one: converted to the keyword format, it would not give the same pile response.';
  }
  renderForms($('problem-forms'), state, formsChanged);
  showProblemName();
  document.body.dataset.converted = state.problem ? 'yes' : 'no';
}

function clearRun() {
  state.run = null;
  state.results = null;
  $('pin').disabled = true;
  for (const k of ['out', 'plt', 'msg']) {
    const a = $(`download-${k}`);
    a.removeAttribute('href');
    a.removeAttribute('download');
    a.classList.add('disabled');
    a.setAttribute('aria-disabled', 'true');
  }
  $('messages').textContent = '';
  $('error-block').hidden = true;
  $('results').replaceChildren(el('p', { class: 'empty' }, 'Run the problem to see its results.'));
  showPinned();
  showReport('');
}

function setDownload(kind, name, bytes) {
  const a = $(`download-${kind}`);
  if (a.href) URL.revokeObjectURL(a.href);
  a.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
  a.download = name;
  a.classList.remove('disabled');
  a.removeAttribute('aria-disabled');
}

// The bytes to run: the file as opened, or the keyword file of the edited problem.
function inputToRun() {
  if (state.problem && (state.edited || !state.inputBytes)) {
    const written = writeProblem(state.problem);
    return { bytes: encodeLatin1(written.text), lineFields: written.fields };
  }
  return { bytes: state.inputBytes, lineFields: null };
}

// A run that ended after its problem was replaced: counted for tests, not shown.
const dropped = () => counted('droppedRuns');

async function run({ live = false } = {}) {
  if (!state.inputName) return;
  const revision = state.revision;
  const editedAt = state.editedAt;
  let input;
  try {
    input = inputToRun();
  } catch (e) {
    setStatus(`The problem cannot be written: ${e.message}`, 'error');
    return;
  }
  engine ||= new Engine();
  const mine = ++generation;
  if (!live) {
    clearFieldErrors();
    $('run').disabled = true;
    $('messages').textContent = '';
    $('error-block').hidden = true;
    setStatus('Running…', 'busy');
  }
  const t0 = performance.now();
  let r;
  try {
    const pre = $('messages');
    r = await engine.run(state.inputName, input.bytes, live ? null : (text) => {
      if (mine !== generation) return;
      pre.append(text);
      pre.scrollTop = pre.scrollHeight;
    });
  } catch (e) {
    if (mine !== generation) return dropped();
    setStatus(e.message, 'error');
    $('run').disabled = false;
    return;
  }
  if (mine !== generation) return dropped();
  // A live run of a problem edited since is outdated: the next run shows the edit.
  if (live && revision !== state.revision) return counted('outdatedRuns');
  if (live) {
    clearFieldErrors();
    $('error-block').hidden = true;
  }
  state.run = r;
  $('messages').textContent = r.messages;
  setDownload('out', r.names.out, r.bytes.out);
  setDownload('plt', r.names.plt, r.bytes.plt);
  setDownload('msg', r.names.msg, r.bytes.msg);
  const t1 = performance.now();
  showReport(r.report);
  const results = readResults(r.plot, r.report);
  state.results = results;
  $('pin').disabled = false;
  const t2 = performance.now();
  renderResults($('results'), results, state.pinned);
  document.body.dataset.lastReadMs = (t2 - t1).toFixed(1);
  document.body.dataset.lastDrawMs = (performance.now() - t2).toFixed(1);
  const ms = performance.now() - t0;
  document.body.dataset.lastRunMs = ms.toFixed(1);
  document.body.dataset.lastEngineMs = r.ms.toFixed(1);
  document.body.dataset.shownRevision = String(revision);
  if (live) {
    // From the edit to the painted plots: the second frame after they are drawn.
    requestAnimationFrame(() => requestAnimationFrame(() => {
      document.body.dataset.lastLiveMs = (performance.now() - editedAt).toFixed(1);
    }));
  }
  setStatus(statusLine(r.rc), r.rc > 0 ? 'error' : r.rc < 0 ? 'warning' : 'ok');
  if (r.rc > 0) {
    const block = errorBlock(r.rc, r.messages, r.report);
    const box = $('error-block');
    box.replaceChildren(el('h2', {}, 'The analysis stopped'), el('pre', {}, block || statusLine(r.rc)));
    const field = errorField(r.rc, block, r.messages, input.lineFields);
    if (field && state.problem) {
      const where = markFieldError(field, block || statusLine(r.rc));
      if (where) {
        const go = el('button', { type: 'button' }, `Go to the field: ${where}`);
        go.addEventListener('click', () => {
          selectTab('tab-problem');
          markFieldError(field, block || statusLine(r.rc), true);
        });
        box.append(go);
      }
    }
    box.hidden = false;
    if (!live) selectTab(field && state.problem ? 'tab-problem' : 'tab-messages');
  } else if (!live) {
    selectTab('tab-results');
  }
  $('run').disabled = false;
}

// ------------------------------------------------------------------ compare

function showPinned() {
  $('unpin').disabled = !state.pinned;
  $('pinned-name').textContent = state.pinned ? `Pinned: “${state.pinned.name}”, drawn dashed under the runs that follow.` : '';
}

function pin() {
  if (!state.results) return;
  const name = $('pin-name').value.trim() || `Run of ${new Date().toLocaleTimeString()}`;
  state.pinned = { name, results: state.results };
  $('pin-name').value = '';
  showPinned();
  renderResults($('results'), state.results, state.pinned);
}

function unpin() {
  state.pinned = null;
  showPinned();
  if (state.results) renderResults($('results'), state.results, null);
}

// ------------------------------------------------------------------ share

function share() {
  let text;
  try {
    text = problemText();
  } catch (e) {
    setStatus(`The problem cannot be written: ${e.message}`, 'error');
    return;
  }
  if (text === null) return;
  const link = linkFor(state.inputName, text);
  window.history.replaceState(null, '', link);
  const box = $('share-link');
  box.value = link;
  box.hidden = false;
  box.select();
  navigator.clipboard?.writeText(link).catch(() => {});
  $('share-note').textContent = `Link copied (${link.length} characters). The problem travels in the link itself; nothing is sent anywhere.`;
}

function saveInput() {
  if (!state.problem) return;
  try {
    const { text } = writeProblem(state.problem);
    downloadBlob(new Blob([encodeLatin1(text)], { type: 'text/plain' }), state.inputName || 'problem.dat');
  } catch (e) {
    setStatus(`The problem cannot be written: ${e.message}`, 'error');
  }
}

async function loadExamples() {
  try {
    const list = await (await fetch('examples/index.json')).json();
    const sel = $('example');
    for (const e of list) sel.append(el('option', { value: e.file }, `${e.file} — ${e.title}`));
  } catch {
    // no examples beside the page
  }
}

async function openExample(file) {
  if (!file) return;
  const bytes = new Uint8Array(await (await fetch(`examples/${encodeURIComponent(file)}`)).arrayBuffer());
  openProblem(file, bytes);
}

function start() {
  setupTabs();
  setupStudy($('study'), () => state);
  setupReportSearch();
  $('open-file').addEventListener('change', async (e) => {
    const f = e.target.files[0];
    if (!f) return;
    openProblem(f.name, new Uint8Array(await f.arrayBuffer()));
    e.target.value = '';
  });
  $('example').addEventListener('change', (e) => openExample(e.target.value));
  $('new-problem').addEventListener('click', () => {
    generation++;
    state.inputName = 'problem.dat';
    state.inputBytes = null;
    state.problem = emptyProblem();
    state.edited = true;
    state.formatNote = '';
    renderForms($('problem-forms'), state, formsChanged);
    $('save-input').disabled = false;
    $('share').disabled = false;
    clearRun();
    showProblemName();
    $('run').disabled = false;
    setStatus('Ready to run.');
    history.reset(state.problem);
    keepSoon();
    liveEdit();
  });
  $('live').addEventListener('change', (e) => setLive(e.target.checked));
  $('undo').addEventListener('click', () => restore(history.undo(state.problem)));
  $('redo').addEventListener('click', () => restore(history.redo()));
  document.addEventListener('keydown', (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.key.toLowerCase() !== 'z') return;
    // A text field takes back its own typing first.
    if (e.target.matches?.('input[type="text"], input[type="search"], textarea')) return;
    e.preventDefault();
    if (e.shiftKey) restore(history.redo());
    else restore(history.undo(state.problem));
  });
  $('pin').addEventListener('click', pin);
  $('unpin').addEventListener('click', unpin);
  $('share').addEventListener('click', share);
  window.addEventListener('hashchange', () => {
    const p = problemInLink();
    if (p) openProblem(p.name, encodeLatin1(p.text));
  });
  $('save-input').addEventListener('click', saveInput);
  $('run').addEventListener('click', run);
  loadExamples();
  engine = new Engine();
  // The problem of a shared link, else the one this browser had last.
  const reopened = problemInLink() || keptProblem();
  if (reopened) openProblem(reopened.name, encodeLatin1(reopened.text));
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('./sw.js').then(
      () => navigator.serviceWorker.ready.then(() => (document.body.dataset.offline = 'ready')),
      () => {},
    );
  }
  document.body.dataset.ready = 'true';
}

start();
