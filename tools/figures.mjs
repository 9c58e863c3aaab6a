// The documents' figures that a build can measure, checked against the build or written
// from it. A figure in README.md or docs/*.md is marked with the key it is measured by:
//
//   <!-- figure: web/callforms-jspi.js/gzip -->1,234        a number, grouped by thousands
//   <!-- figure: web/jspi/gzip KiB -->12.3                  a number of bytes in KiB
//   <!-- figure: web/e2e -->`web_e2e_chromium`, ...<!-- /figure -->   a list
//
//   node tools/figures.mjs [--write | --list] [--ctest <ctest>] <build tree>...
//
// Each tree is read through its own test list (ctest --show-only): a tree whose tests weigh
// the page gives the web/ figures, one whose tests weigh the exe the exe/ ones, from the
// files and limits those tests are given. Without --write, a figure written otherwise, an
// unknown key, or a tree whose figures the documents never mention fails; keys of a tree
// not given are left alone. --write writes the given trees' figures in; --list prints them
// (the keys there are to mark).
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { bundle } from './web_bundle.mjs';
import { pageWeights, weighBundle } from './web_weigh.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

function run(command, args) {
  const result = spawnSync(command, args, { maxBuffer: 1 << 26 });
  if (result.status !== 0) throw new Error(`${command} ${args.join(' ')}: ${result.stderr || result.error}`);
  return result.stdout;
}

// The tree's tests, each with its command's -DNAME=value definitions.
function testsOf(ctest, tree) {
  const { tests } = JSON.parse(run(ctest, ['--show-only=json-v1', '--test-dir', tree]));
  return tests.map(({ name, command = [] }) => ({
    name, command,
    defs: Object.fromEntries(command.map((a) => /^-D(\w+)=(.*)$/s.exec(a)).filter(Boolean)
      .map((m) => [m[1], m[2]])),
  }));
}

function webFigures(tests) {
  const sizeTests = tests.filter((t) => t.name.startsWith('web_bundle_size_'));
  if (sizeTests.length === 0) return null;
  const folder = sizeTests[0].defs.FOLDER;
  const figures = new Map();
  const files = weighBundle(bundle, { folder });
  for (const f of files) {
    figures.set(`web/${f.file}/bytes`, f.raw);
    figures.set(`web/${f.file}/gzip`, f.gzip);
  }
  // What the page fetches only when asked to measure, weighed the same way.
  for (const f of weighBundle({ ...bundle, files: bundle.onDemand }, { folder })) {
    figures.set(`web/${f.file}/bytes`, f.raw);
    figures.set(`web/${f.file}/gzip`, f.gzip);
  }
  for (const page of pageWeights(bundle, files)) {
    figures.set(`web/${page.engine}/bytes`, page.raw);
    figures.set(`web/${page.engine}/gzip`, page.gzip);
    figures.set(`web/${page.engine}/limit`, page.goal);
  }
  // What web_bundle_size_<engine> prints: its files, each through the gzip it is given.
  for (const { name, defs } of sizeTests) {
    const engine = name.slice('web_bundle_size_'.length);
    const total = defs.FILES.split(';').reduce(
      (n, file) => n + run(defs.GZIP, ['-9', '-c', path.join(defs.FOLDER, file)]).length, 0);
    figures.set(`web/${engine}/gzip-9`, total);
  }
  const suites = tests.filter((t) => t.name.startsWith('web_e2e_'));
  figures.set('web/e2e', suites.map((t) => `\`${t.name}\``).join(', '));
  // Every page the browser suite is given but the program and its checked build.
  const pages = new Set(suites.flatMap(({ command }) =>
    command.flatMap((a, i) => (command[i - 1] === '--bundle' ? [a.split('=')[0]] : []))));
  figures.set('web/variants', [...pages].filter((p) => !['program', 'checked'].includes(p)).length);
  const lock = JSON.parse(readFileSync(path.join(root, 'tools/browser/package-lock.json'), 'utf8'));
  figures.set('web/driver/packages', Object.keys(lock.packages).filter((p) => p !== '').length);
  return figures;
}

// Section sizes as `objdump -h` gives them: each section header's virtual size.
function peSections(bytes) {
  const pe = bytes.readUInt32LE(0x3c);
  const count = bytes.readUInt16LE(pe + 6);
  const table = pe + 24 + bytes.readUInt16LE(pe + 20);
  const sections = new Map();
  for (let i = 0; i < count; ++i) {
    const at = table + 40 * i;
    sections.set(bytes.toString('latin1', at, at + 8).replace(/\0+$/, ''), bytes.readUInt32LE(at + 8));
  }
  return sections;
}

function exeFigures(tests) {
  const test = tests.find((t) => t.name === 'win32.exe_size');
  if (!test) return null;
  const bytes = readFileSync(test.defs.FILE);
  const limit = Number(test.defs.LIMIT);
  const sections = peSections(bytes);
  const size = (name) => sections.get(name) ?? 0;
  return new Map([
    ['exe/bytes', bytes.length], ['exe/limit', limit], ['exe/spare', limit - bytes.length],
    ['exe/.text', size('.text')], ['exe/.rdata', size('.rdata')],
    ['exe/.pdata+.xdata', size('.pdata') + size('.xdata')],
  ]);
}

const grouped = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ',');
const kib = (n) => (n / 1024).toFixed(1).replace(/\.0$/, '');

const kMarker = /<!-- figure: (\S+)(?: (KiB))? -->/g;
const kNumber = /^\d+(?:,\d{3})*(?:\.\d+)?/;
const kEnd = '<!-- /figure -->';

// Checks a text against the figures: each marked figure whose key has a measure, as it is
// written and as it should be. A list runs to its end marker, a number as far as it goes.
// Keys of a tree not given (no figure under their prefix) are left alone.
function review(text, figures) {
  const prefixes = new Set([...figures.keys()].map((k) => k.split('/')[0]));
  const found = [];
  for (const m of text.matchAll(kMarker)) {
    const [marker, key, unit] = m;
    const line = text.slice(0, m.index).split('\n').length;
    if (!figures.has(key)) {
      if (!['web', 'exe'].includes(key.split('/')[0]) || prefixes.has(key.split('/')[0])) {
        found.push({ line, key, error: `no figure is measured as ${key}` });
      }
      continue;
    }
    const value = figures.get(key);
    const start = m.index + marker.length;
    const rest = text.slice(start);
    const length = typeof value === 'string' ? rest.indexOf(kEnd) : (kNumber.exec(rest)?.[0].length ?? -1);
    if (length < 0) {
      found.push({ line, key, error: `${key}: no value after the marker` });
      continue;
    }
    const wanted = typeof value === 'string' ? value : unit === 'KiB' ? kib(value) : grouped(value);
    found.push({ line, key, unit, start, end: start + length, written: rest.slice(0, length), wanted });
  }
  return found;
}

// The text with every figure the review found written as it should be.
function rewrite(text, found) {
  let out = '';
  let from = 0;
  for (const f of found.filter((f) => !f.error)) {
    out += text.slice(from, f.start) + f.wanted;
    from = f.end;
  }
  return out + text.slice(from);
}

function documents() {
  const docs = readdirSync(path.join(root, 'docs')).filter((f) => f.endsWith('.md'));
  return ['README.md', ...docs.map((f) => `docs/${f}`)];
}

function main(args) {
  const { values, positionals } = parseArgs({
    args, allowPositionals: true,
    options: {
      write: { type: 'boolean', default: false },
      list: { type: 'boolean', default: false },
      ctest: { type: 'string', default: 'ctest' },
    },
  });
  if (positionals.length === 0) throw new Error('name at least one build tree');
  const figures = new Map();
  for (const tree of positionals) {
    const tests = testsOf(values.ctest, tree);
    const sets = [webFigures(tests), exeFigures(tests)].filter(Boolean);
    if (sets.length === 0) throw new Error(`${tree}: its tests weigh neither the page nor the exe`);
    for (const set of sets) for (const [k, v] of set) figures.set(k, v);
  }
  if (values.list) {
    for (const [k, v] of figures) console.log(`${k}\t${v}`);
    return 0;
  }
  let failed = false;
  const seen = new Set();
  for (const doc of documents()) {
    const file = path.join(root, doc);
    const text = readFileSync(file, 'utf8');
    const found = review(text, figures);
    for (const f of found) {
      if (f.error) {
        console.log(`${doc}:${f.line}: ${f.error}`);
        failed = true;
        continue;
      }
      seen.add(f.key.split('/')[0]);
      if (f.written === f.wanted) continue;
      const unit = f.unit ? ` (${f.unit})` : '';
      console.log(`${doc}:${f.line}: ${f.key}${unit} is ${f.wanted}, written ${f.written}`);
      failed ||= !values.write;
    }
    if (values.write) {
      const out = rewrite(text, found);
      if (out !== text) writeFileSync(file, out);
    }
  }
  // A tree whose figures no document gives is checked against nothing.
  for (const prefix of new Set([...figures.keys()].map((k) => k.split('/')[0]))) {
    if (!seen.has(prefix)) {
      console.log(`no document gives a ${prefix}/ figure`);
      failed = true;
    }
  }
  console.log(`${values.write ? 'wrote' : 'checked'} the figures of ${positionals.join(', ')}`);
  return failed ? 1 : 0;
}

process.exitCode = main(process.argv.slice(2));
