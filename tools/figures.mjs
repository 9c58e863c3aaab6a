// The figures a build tree measures: what the documents may say of it, checked, and its
// exact sizes, written beside it. A figure in README.md or docs/*.md is marked with the key
// it is measured by:
//
//   <!-- figure: exe/limit -->262,144                       a number, grouped by thousands
//   <!-- figure: web/jspi/limit KiB -->50                   a number of bytes in KiB
//   <!-- figure: web/e2e -->`web_e2e_chromium`, ...<!-- /figure -->   a list
//
//   node tools/figures.mjs [--list] [--ctest <ctest>] <build tree>...
//
// Each tree is read through its own test list (ctest --show-only): a tree whose tests weigh
// the page gives the web/ figures, one whose tests weigh the exe the exe/ ones, from the
// files and limits those tests are given. A document may mark only what changes when the
// tree does (a limit, a list, a count); a size changes with every byte a toolchain makes,
// so a marker of one fails, as do a figure written otherwise, an unknown key, or a tree
// whose figures the documents never mention. Keys of a tree not given are left alone.
// Each tree's sizes, with its limits, are written to sizes.md in that tree, which the
// documents name; --list prints every figure instead.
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

// What a document may state: the limits the build's own tests hold the files to, and the
// lists and counts that follow the tree's sources.
const kDocumentKey = /^(?:web\/\w+\/limit|web\/e2e|web\/variants|web\/driver\/packages|exe\/limit)$/;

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
    const prefix = key.split('/')[0];
    if (!kDocumentKey.test(key) && ['web', 'exe'].includes(prefix)) {
      found.push({ line, key, error: `${key} is no limit, list or count: a size belongs in the tree's sizes.md` });
      continue;
    }
    if (!figures.has(key)) {
      if (!['web', 'exe'].includes(prefix) || prefixes.has(prefix)) {
        found.push({ line, key, error: `no figure is measured as ${key}` });
      }
      continue;
    }
    const value = figures.get(key);
    const rest = text.slice(m.index + marker.length);
    const length = typeof value === 'string' ? rest.indexOf(kEnd) : (kNumber.exec(rest)?.[0].length ?? -1);
    if (length < 0) {
      found.push({ line, key, error: `${key}: no value after the marker` });
      continue;
    }
    const wanted = typeof value === 'string' ? value : unit === 'KiB' ? kib(value) : grouped(value);
    found.push({ line, key, unit, written: rest.slice(0, length), wanted });
  }
  return found;
}

function documents() {
  const docs = readdirSync(path.join(root, 'docs')).filter((f) => f.endsWith('.md'));
  return ['README.md', ...docs.map((f) => `docs/${f}`)];
}

// The commit the tree was built from, when the sources are a git checkout.
function commit() {
  const r = spawnSync('git', ['-C', root, 'describe', '--always', '--dirty'], { encoding: 'utf8' });
  return r.status === 0 ? r.stdout.trim() : null;
}

const row = (cells) => `| ${cells.join(' | ')} |`;
const cell = (n) => (n === undefined ? '' : grouped(n));

// A tree's exact sizes as a document a reader opens beside the others.
function sizesDocument(tree, figures) {
  const at = commit();
  const lines = [
    `# Sizes of the ${path.basename(tree)} tree`, '',
    `What this tree built${at ? ` from the sources at \`${at}\`` : ''}, in bytes, written by \`tools/figures.mjs\``,
    '(the tree\'s figures test, and `make figures`). They change with every byte the toolchain',
    'makes; the limits are what the tree\'s size tests hold them to.', '',
  ];
  if (figures.has('exe/bytes')) {
    lines.push('| `callforms.exe` | bytes |', '|---|---:|');
    for (const [key, label] of [['exe/bytes', 'the file'], ['exe/limit', 'its limit (`win32.exe_size`)'],
                                ['exe/spare', 'left under the limit'], ['exe/.text', '`.text`'],
                                ['exe/.rdata', '`.rdata`'], ['exe/.pdata+.xdata', '`.pdata` + `.xdata`']]) {
      lines.push(row([label, cell(figures.get(key))]));
    }
    lines.push('', 'Sections are their virtual sizes, as `objdump -h` gives them.', '');
  }
  // A file's keys hold its name with its extension; a page's, its engine's name alone.
  const files = [...figures.keys()].flatMap((k) => /^web\/(.+\..+)\/bytes$/.exec(k)?.[1] ?? []);
  if (files.length > 0) {
    lines.push('| file | bytes | gzipped |', '|---|---:|---:|');
    for (const f of files) {
      lines.push(row([`\`${f}\``, cell(figures.get(`web/${f}/bytes`)), cell(figures.get(`web/${f}/gzip`))]));
    }
    lines.push('', '| page | bytes | gzipped | `gzip -9` | limit | left |', '|---|---:|---:|---:|---:|---:|');
    for (const key of figures.keys()) {
      const m = /^web\/(\w+)\/limit$/.exec(key);
      if (!m) continue;
      const get = (what) => figures.get(`web/${m[1]}/${what}`);
      lines.push(row([m[1], cell(get('bytes')), cell(get('gzip')), cell(get('gzip-9')), cell(get('limit')),
                      cell(get('limit') - get('gzip-9'))]));
    }
    lines.push('', 'Each file gzipped alone at level 9 by node\'s zlib, as a server sends it; a page is',
               'its engine\'s build and the files both share. `web_bundle_size_<engine>` holds the',
               'page\'s `gzip -9` (the gzip program) to its limit (`forms/web_bundle.json`).', '');
  }
  return lines.join('\n');
}

function main(args) {
  const { values, positionals } = parseArgs({
    args, allowPositionals: true,
    options: {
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
    const own = new Map(sets.flatMap((set) => [...set]));
    for (const [k, v] of own) figures.set(k, v);
    if (!values.list) {
      const file = path.join(tree, 'sizes.md');
      writeFileSync(file, sizesDocument(tree, own));
      console.log(`wrote ${file}`);
    }
  }
  if (values.list) {
    for (const [k, v] of figures) console.log(`${k}\t${v}`);
    return 0;
  }
  let failed = false;
  const seen = new Set();
  for (const doc of documents()) {
    for (const f of review(readFileSync(path.join(root, doc), 'utf8'), figures)) {
      if (f.error) {
        console.log(`${doc}:${f.line}: ${f.error}`);
        failed = true;
        continue;
      }
      seen.add(f.key.split('/')[0]);
      if (f.written === f.wanted) continue;
      const unit = f.unit ? ` (${f.unit})` : '';
      console.log(`${doc}:${f.line}: ${f.key}${unit} is ${f.wanted}, written ${f.written}`);
      failed = true;
    }
  }
  // A tree whose figures no document gives is checked against nothing.
  for (const prefix of new Set([...figures.keys()].map((k) => k.split('/')[0]))) {
    if (!seen.has(prefix)) {
      console.log(`no document gives a ${prefix}/ figure`);
      failed = true;
    }
  }
  console.log(`checked the documents against ${positionals.join(', ')}`);
  return failed ? 1 : 0;
}

process.exitCode = main(process.argv.slice(2));
