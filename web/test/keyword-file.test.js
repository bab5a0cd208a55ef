// The page reads and writes the keyword file as the Python package does: for
// every keyword file of the examples and the test inputs, the file the page
// writes from what it read is, byte for byte, the one the package writes.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { TOP } from './harness.js';
import { readProblem, writeProblem, realText } from '../src/keyword-file.js';

function keywordFiles(dir) {
  const out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...keywordFiles(p));
    else if (e.name.endsWith('.dat') && fs.readFileSync(p, 'latin1').startsWith('TARVEX6')) out.push(p);
  }
  return out.sort();
}

const FILES = [...keywordFiles(path.join(TOP, 'examples')), ...keywordFiles(path.join(TOP, 'tests'))];

// What the Python package writes for each file it reads (null where it refuses the file).
function pythonWrites(files) {
  const script = `
import json, sys
from tarvex.keyword_file import read_problem, write_problem
out = {}
for f in json.loads(sys.stdin.read()):
    try:
        out[f] = write_problem(read_problem(open(f, encoding="latin-1", newline=None).read(), f))
    except Exception as e:
        out[f] = None
print(json.dumps(out))
`;
  const text = execFileSync('/usr/bin/python3', ['-c', script], {
    input: JSON.stringify(files),
    env: { ...process.env, PYTHONPATH: path.join(TOP, 'python') },
    maxBuffer: 64 << 20,
  });
  return JSON.parse(text);
}

test('the page writes every keyword file as the Python package writes it', () => {
  assert.ok(FILES.length >= 20, `${FILES.length} keyword files`);
  const expected = pythonWrites(FILES);
  let compared = 0;
  for (const f of FILES) {
    const text = fs.readFileSync(f, 'latin1');
    if (expected[f] === null) {
      assert.throws(() => writeProblem(readProblem(text, f)), undefined, `${f}: the package refuses it, the page reads it`);
      continue;
    }
    const written = writeProblem(readProblem(text, f));
    assert.equal(written.text, expected[f], path.relative(TOP, f));
    assert.equal(written.fields.length, written.text.split('\n').length - 1);
    compared++;
  }
  assert.ok(compared >= 20, `${compared} files compared`);
});

test('reals are written in their shortest exact form, as Python writes them', () => {
  const cases = [
    [0, '0.0'], [1, '1.0'], [100, '100.0'], [0.1, '0.1'], [1e-5, '1e-05'], [2.54e-7, '2.54e-07'],
    [0.0001, '0.0001'], [123456789012345680, '1.2345678901234568e+17'], [1e16, '1e+16'], [9999999999999998, '9999999999999998.0'],
    [-0.02, '-0.02'], [29000000, '29000000.0'], [1017.876, '1017.876'], [5e-324, '5e-324'], [1.7976931348623157e308, '1.7976931348623157e+308'],
  ];
  for (const [x, want] of cases) assert.equal(realText(x), want, String(x));
  for (let k = 0; k < 2000; k++) {
    const x = (Math.random() - 0.5) * 10 ** (Math.floor(Math.random() * 40) - 20);
    assert.equal(Number(realText(x)), x);
  }
});
