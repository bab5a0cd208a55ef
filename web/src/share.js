// The problem outside the page: in the page's address (compressed into the
// fragment, which a browser never sends to a server) so that a link reopens it,
// and in the browser's storage so that a reload finds the last problem again.
// Both hold the input file's name and its text: the file as opened, or the
// keyword file of the edited problem, which is what a run reads.

import { compressToEncodedURIComponent, decompressFromEncodedURIComponent } from 'lz-string';

const KEY = 'tarvex.last-problem';
const PREFIX = '#problem=';

export function linkFor(name, text) {
  const url = new URL(location.href);
  url.hash = PREFIX.slice(1) + compressToEncodedURIComponent(JSON.stringify({ name, text }));
  return url.href;
}

// The problem of the page's address, or null.
export function problemInLink(hash = location.hash) {
  if (!hash.startsWith(PREFIX)) return null;
  try {
    const p = JSON.parse(decompressFromEncodedURIComponent(hash.slice(PREFIX.length)) || 'null');
    return p && typeof p.name === 'string' && typeof p.text === 'string' ? p : null;
  } catch {
    return null;
  }
}

export function keepProblem(name, text) {
  try {
    localStorage.setItem(KEY, JSON.stringify({ name, text }));
  } catch {
    // storage full or switched off: the problem is not kept
  }
}

export function keptProblem() {
  try {
    const p = JSON.parse(localStorage.getItem(KEY) || 'null');
    return p && typeof p.name === 'string' && typeof p.text === 'string' ? p : null;
  } catch {
    return null;
  }
}
