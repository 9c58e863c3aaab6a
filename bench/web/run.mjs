// The program's page beside the bare one (bench/web/bare/), in one browser, alternating,
// each page in a fresh browser context; then the bundle's gzipped size.
//
//   node bench/web/run.mjs --program <bundle folder> --data <bare_data.js> [--bare <folder>]
//                          [--rounds 15] [--browser chromium|firefox] [--engine asyncify]
//                          [--zip <web zip>] [--json <file>]
//
// Without --bare, the bare page is made from the program's bundle and the bare page's data
// (bare_bundle.mjs): the same page shell, legend, stylesheet, icon and DOM script, only the
// loader swapped.
//
// The times are read in the page, on its own clock (performance.now(), from the start of
// the navigation): no round trip to the driver is in them. The size is of the files that
// web_bundle.json lists, each once, from the web zip if one is given, else from the bundle
// folder, added up for each engine's page: its own build and the files both share (weigh.mjs).
// --engine asyncify has the page run the ASYNCIFY build, as a browser without JSPI does.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { launch } from '../../tools/browser/launch.mjs';
import { bundle, makeBareBundle } from './bare_bundle.mjs';
import { benchOptions } from './options.mjs';
import { serve } from '../../tools/browser/serve.mjs';
import { pageWeights, weighBundle } from './weigh.mjs';

const values = benchOptions(process.argv.slice(2));
const { rounds } = values;
// Weighed first: a bundle that lacks a file fails before the rounds are run.
const files = weighBundle(bundle, { folder: values.program, zip: values.zip });
const kDeadline = 30000;
const kEnters = 4;  // Enter to the next box, this many times a round

// Installed before the page's own scripts: stamps when the three buttons are there and
// shown, when the loop first waits, each box's opening, and each click's and key's event.
function probe() {
  const marks = { buttons: null, idle: null, boxes: [], clicks: [], keys: [] };
  window.__bench = marks;
  const seen = new WeakSet();
  const check = () => {
    const now = performance.now();
    if (marks.buttons === null) {
      const buttons = document.querySelectorAll('section.form button.control');
      if (buttons.length === 3 && [...buttons].every((b) => b.getClientRects().length > 0)) marks.buttons = now;
    }
    if (marks.idle === null && document.documentElement.dataset.program === 'idle') marks.idle = now;
    for (const d of document.querySelectorAll('dialog.box[open]')) {
      if (!seen.has(d)) { seen.add(d); marks.boxes.push(now); }
    }
  };
  new MutationObserver(check).observe(document, { subtree: true, childList: true, attributes: true });
  // The event's time stamp is when the input came; the listener's clock is when the page
  // got to it. The difference is the browser's, the rest the page's own work.
  marks.clicksSeen = [];
  addEventListener('click', (e) => { marks.clicks.push(e.timeStamp); marks.clicksSeen.push(performance.now()); }, true);
  addEventListener('keydown', (e) => { if (e.key === 'Enter') marks.keys.push(e.timeStamp); }, true);
}

async function waitMarks(page, check, what, ...args) {
  await page.waitForFunction(check, { timeout: kDeadline, polling: 10 }, ...args).catch(() => {
    throw new Error(`no ${what} within ${kDeadline} ms`);
  });
  return page.evaluate(() => window.__bench);
}

async function measure(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(probe);
    await page.goto(url, { waitUntil: 'load' });
    let marks = await waitMarks(page, () => window.__bench.buttons !== null && window.__bench.idle !== null,
                                'three buttons and a waiting loop');
    const buttons = marks.buttons;
    // Where the navigation's time went: the document parsed, the last file in, the loop up.
    const phases = await page.evaluate((program) => {
      const nav = performance.getEntriesByType('navigation')[0];
      const end = (pattern) => performance.getEntriesByType('resource')
        .filter((r) => pattern.test(new URL(r.name).pathname)).map((r) => r.responseEnd)[0] ?? null;
      return {
        parsed: nav.domContentLoadedEventEnd, script: end(new RegExp(`/(${program}|bare)\\.js$`)),
        glue: end(new RegExp(`/${program}-\\w+\\.js$`)),
        wasm: end(/\.wasm$/), idle: window.__bench.idle, engine: document.documentElement.dataset.engine ?? null,
      };
    }, bundle.program);
    await page.click('section.form [data-name="Button1"]');
    marks = await waitMarks(page, () => window.__bench.boxes.length === 1, 'box after the click');
    const click = marks.boxes[0] - marks.clicks[0];
    const clickWork = marks.boxes[0] - marks.clicksSeen[0];
    const enters = [];
    for (let i = 1; i <= kEnters; ++i) {
      await page.keyboard.press('Enter');
      marks = await waitMarks(page, (n) => window.__bench.boxes.length === n, 'box after Enter', i + 1);
      enters.push(marks.boxes[i] - marks.keys[i - 1]);
    }
    return { buttons, click, clickWork, enter: median(enters), ...phases };
  } finally {
    await context.close();
  }
}

function median(list) {
  const s = [...list].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

const scratch = values.bare ? null : mkdtempSync(path.join(tmpdir(), `${bundle.program}-bare-`));
const bareFolder = values.bare ?? makeBareBundle(values.program, values.data, scratch);
const browser = await launch(values.browser);
const program = await serve(values.program);
const programUrl = values.engine ? `${program.url}?engine=${values.engine}` : program.url;
const bare = await serve(bareFolder);
const samples = { program: [], bare: [] };
const version = await browser.version();
try {
  // One uncounted round each, then the pages in turn, the first of each round alternating.
  await measure(browser, programUrl);
  await measure(browser, bare.url);
  for (let r = 0; r < rounds; ++r) {
    const order = r % 2 === 0 ? ['program', 'bare'] : ['bare', 'program'];
    for (const which of order) samples[which].push(await measure(browser, which === 'program' ? programUrl : bare.url));
  }
} finally {
  await browser.close();
  await program.close();
  await bare.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
}

const rows = [
  ['navigation to the three buttons', 'buttons', 1.25],
  ['click to box shown', 'click', 1.05],
  ['Enter to the next box', 'enter', null],
];
const result = { browser: version, rounds, rows: [], files, pages: pageWeights(bundle, files) };
const engines = [...new Set(samples.program.map((s) => s.engine))];
console.log(`${version}, the ${engines.join(' and ')} build, medians of ${rounds} alternating rounds, ms`);
console.log('| | program | bare | ratio | goal |');
console.log('|---|---:|---:|---:|---|');
for (const [label, key, goal] of rows) {
  const p = median(samples.program.map((s) => s[key]));
  const b = median(samples.bare.map((s) => s[key]));
  const ratio = p / b;
  const verdict = goal === null ? '' : `at most ${goal}x: ${ratio <= goal ? 'met' : 'missed'}`;
  result.rows.push({ label, program: p, bare: b, ratio, goal });
  console.log(`| ${label} | ${p.toFixed(1)} | ${b.toFixed(1)} | ${ratio.toFixed(2)} | ${verdict} |`);
}
console.log('\nWhere the navigation goes (medians, ms from its start):');
console.log('| | program | bare |');
console.log('|---|---:|---:|');
const cell = (list) => (list.some((v) => v === null) ? '-' : median(list).toFixed(1));
for (const [label, key] of [['script received (the loader)', 'script'], ['document parsed (DOMContentLoaded)', 'parsed'],
                            ['glue received', 'glue'], ['wasm received', 'wasm'], ['three buttons shown', 'buttons'],
                            ['loop waiting (idle)', 'idle']]) {
  console.log(`| ${label} | ${cell(samples.program.map((s) => s[key]))} | ${cell(samples.bare.map((s) => s[key]))} |`);
}
console.log('\nOf the click to box, the page\'s own work (from its click listener to the box): ' +
            `program ${median(samples.program.map((s) => s.clickWork)).toFixed(1)} ms, ` +
            `bare ${median(samples.bare.map((s) => s.clickWork)).toFixed(1)} ms`);
console.log('\n| file | bytes | gzipped |');
console.log('|---|---:|---:|');
for (const f of files) console.log(`| ${f.file} | ${f.raw} | ${f.gzip} |`);
for (const { engine, raw, gzip, goal } of result.pages) {
  const verdict = `goal at most ${goal / 1024} KiB: ${gzip <= goal ? 'met' : 'missed'}`;
  console.log(`| the ${engine} page | ${raw} | ${gzip} (${(gzip / 1024).toFixed(1)} KiB; ${verdict}) |`);
}
if (values.json) writeFileSync(values.json, JSON.stringify({ ...result, samples }, null, 2));
