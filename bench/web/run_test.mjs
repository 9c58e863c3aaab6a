// What the web bench takes from its command line and what it weighs, on a small bundle
// made here: a folder with a stray file and folder beside the page's, and a web zip with
// its README and licence beside them, zipped by the same CMake command as the real one.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { benchOptions, kDefaultRounds } from './options.mjs';
import { pageWeights, weighBundle } from '../../tools/web_weigh.mjs';

const bundle = {
  files: ['index.html', 'app.js', 'app-jspi.js', 'app-jspi.wasm', 'app-asyncify.js', 'app-asyncify.wasm', 'app.css'],
  engines: { jspi: { maxGzippedBytes: 1000 }, asyncify: { maxGzippedBytes: 2000 } },
};
// Each file's bytes differ in length and in how well they shrink.
const content = (file, i) => Buffer.from(`${file} `.repeat(10 * (i + 1)) + 'x'.repeat(i * 37));
const expected = bundle.files.map((file, i) => {
  const bytes = content(file, i);
  return { file, raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
});
let top;
let folder;
let zip;

before(() => {
  top = mkdtempSync(path.join(tmpdir(), 'bench-web-'));
  folder = path.join(top, 'bundle');
  mkdirSync(path.join(folder, 'stray'), { recursive: true });
  bundle.files.forEach((file, i) => writeFileSync(path.join(folder, file), content(file, i)));
  // Nothing the page fetches: never weighed.
  writeFileSync(path.join(folder, 'notes.txt'), 'not the page');
  writeFileSync(path.join(folder, 'stray', 'more.txt'), 'nor this');
  for (const extra of ['README.txt', 'LICENSE']) writeFileSync(path.join(folder, extra), `${extra} `.repeat(50));
  zip = path.join(top, 'web.zip');
  const r = spawnSync(process.env.CALLFORMS_CMAKE ?? 'cmake',
                      ['-E', 'tar', 'cf', zip, '--format=zip', ...bundle.files, 'README.txt', 'LICENSE'],
                      { cwd: folder, encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
});

after(() => rmSync(top, { recursive: true, force: true }));

const byName = (files) => [...files].sort((a, b) => a.file.localeCompare(b.file));

describe('the weighing', () => {
  test('weighs each listed file once, from the folder or from the zip, and nothing else', () => {
    for (const source of [{ folder }, { folder, zip }]) {
      const files = weighBundle(bundle, source);
      assert.deepEqual(byName(files), byName(expected), JSON.stringify(Object.keys(source)));
      assert.deepEqual(files.map((f) => f.gzip), [...files.map((f) => f.gzip)].sort((a, b) => b - a), 'largest first');
    }
  });

  test('fails on a listed file that is missing rather than leave it out', () => {
    const more = { ...bundle, files: [...bundle.files, 'app.ico'] };
    assert.throws(() => weighBundle(more, { folder }), /app\.ico/);
    assert.throws(() => weighBundle(more, { folder, zip }), /holds no app\.ico/);
  });

  test('adds up each engine\'s page: its own build and the shared files, against its goal', () => {
    const sum = (names, key) => expected.filter((f) => names.includes(f.file)).reduce((n, f) => n + f[key], 0);
    const shared = ['index.html', 'app.js', 'app.css'];
    const want = [['jspi', 1000], ['asyncify', 2000]].map(([engine, goal]) => {
      const names = [...shared, `app-${engine}.js`, `app-${engine}.wasm`];
      return { engine, raw: sum(names, 'raw'), gzip: sum(names, 'gzip'), goal };
    });
    assert.deepEqual(pageWeights(bundle, weighBundle(bundle, { folder })), want);
  });
});

describe('the command line', () => {
  const base = ['--program', 'p', '--data', 'd.js'];

  test('runs the rounds asked for, and refuses a count that is not a whole number from 1', () => {
    assert.equal(benchOptions(base).rounds, kDefaultRounds);
    for (const [given, rounds] of [['5', 5], ['1', 1], ['21', 21]]) {
      assert.equal(benchOptions([...base, '--rounds', given]).rounds, rounds, given);
    }
    for (const given of ['x', '0', '-3', '2.5', '', '5x', '1e3']) {
      assert.throws(() => benchOptions([...base, '--rounds', given]), /--rounds/, given);
    }
  });

  test('needs the program, and the bare page or its data', () => {
    assert.throws(() => benchOptions(['--data', 'd.js']), /--program/);
    assert.throws(() => benchOptions(['--program', 'p']), /--data/);
    assert.equal(benchOptions(['--program', 'p', '--bare', 'b']).bare, 'b');
    assert.throws(() => benchOptions([...base, '--bogus']), /bogus/);
  });
});
