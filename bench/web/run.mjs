// The program's page beside two yardsticks, in one browser, alternating, each page in a
// fresh browser context; then the bundle's gzipped size. The same-shell page (bare/) is the
// program's own page with plain script in place of the wasm; the minimal plain page
// (plain/) draws the same window and buttons with one HTML file, one script and one small
// stylesheet, and nothing around them.
//
//   node bench/web/run.mjs --program <bundle folder> --data <bare_data.js> [--bare <folder>]
//                          [--rounds 15] [--browser chromium|firefox] [--engine asyncify]
//                          [--zip <web zip>] [--json <file>]
//
// Without --bare, the same-shell page is made from the program's bundle and the bare page's
// data (bare_bundle.mjs): the same page shell, legend, stylesheet, icon and DOM script, only
// the loader swapped. The plain page is made from the window that the program's page drew
// in this browser and the boxes of the bare page's data (plain_bundle.mjs).
//
// The times are read in the page, on its own clock (performance.now(), from the start of
// the navigation): no round trip to the driver is in them. The size is of the files that
// web_bundle.json lists, each once, from the web zip if one is given, else from the bundle
// folder, added up for each engine's page: its own build and the files both share (tools/web_weigh.mjs).
// --engine asyncify has the page run the ASYNCIFY build, as a browser without JSPI does.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { launchOptions, loadPuppeteer } from '../../tools/browser/launch.mjs';
import { median } from '../median.mjs';
import { bundle, makeBareBundle } from './bare_bundle.mjs';
import { benchOptions } from './options.mjs';
import { drawnForm, makePlainBundle } from './plain_bundle.mjs';
import { serve } from '../../tools/browser/serve.mjs';
import { pageWeights, weighBundle } from '../../tools/web_weigh.mjs';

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
        parsed: nav.domContentLoadedEventEnd, script: end(new RegExp(`/(${program}|bare|plain)\\.js$`)),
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

// The program's window as its page draws it in this browser, for the plain page.
async function programForm(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.documentElement.dataset.program === 'idle', { timeout: kDeadline });
    return await page.evaluate(drawnForm);
  } finally {
    await context.close();
  }
}

const scratch = mkdtempSync(path.join(tmpdir(), `${bundle.program}-bench-`));
const bareFolder = values.bare ?? makeBareBundle(values.program, values.data, path.join(scratch, 'bare'));
// Firefox's clock rounded to a millisecond would be a click's whole time.
const browser = await loadPuppeteer().launch(launchOptions(values.browser, { exactClock: true }));
const program = await serve(values.program);
const programUrl = values.engine ? `${program.url}?engine=${values.engine}` : program.url;
const bare = await serve(bareFolder);
let plain = null;
const pages = ['program', 'bare', 'plain'];
const samples = Object.fromEntries(pages.map((p) => [p, []]));
const version = await browser.version();
try {
  const bareData = readFileSync(values.data ?? path.join(bareFolder, 'bare_data.js'), 'utf8');
  const form = await programForm(browser, programUrl);
  plain = await serve(makePlainBundle(form, bareData, path.join(values.program, `${bundle.program}.ico`),
                                      path.join(scratch, 'plain')));
  const urls = { program: programUrl, bare: bare.url, plain: plain.url };
  // One uncounted round each, then the pages in turn, each round starting one page later.
  for (const which of pages) await measure(browser, urls[which]);
  for (let r = 0; r < rounds; ++r) {
    for (let i = 0; i < pages.length; ++i) {
      const which = pages[(r + i) % pages.length];
      samples[which].push(await measure(browser, urls[which]));
    }
  }
} finally {
  await browser.close();
  await program.close();
  await bare.close();
  await plain?.close();
  rmSync(scratch, { recursive: true, force: true });
}

// The goals against each yardstick; the plain page's are the browser's own.
const kPlainGoals = { chromium: { buttons: 1.8, click: 1.15 }, firefox: { buttons: 1.6, click: 1.1 } };
const rows = [
  ['navigation to the three buttons', 'buttons'],
  ['click to box shown', 'click'],
  ['Enter to the next box', 'enter'],
];
const goals = {
  bare: { buttons: 1.25, click: 1.05 },
  plain: kPlainGoals[values.browser] ?? {},
};
const result = { browser: version, rounds, rows: [], files, pages: pageWeights(bundle, files) };
const engines = [...new Set(samples.program.map((s) => s.engine))];
const verdict = (ratio, goal) => (goal === undefined ? '' : `at most ${goal}x: ${ratio <= goal ? 'met' : 'missed'}`);
console.log(`${version}, the ${engines.join(' and ')} build, medians of ${rounds} alternating rounds, ms`);
console.log('| | program | same-shell | plain | / same-shell | goal | / plain | goal |');
console.log('|---|---:|---:|---:|---:|---|---:|---|');
for (const [label, key] of rows) {
  const [p, b, m] = pages.map((which) => median(samples[which].map((s) => s[key])));
  const row = { label, program: p, bare: b, plain: m, ratio: p / b, plainRatio: p / m,
                goal: goals.bare[key] ?? null, plainGoal: goals.plain[key] ?? null };
  result.rows.push(row);
  console.log(`| ${label} | ${p.toFixed(1)} | ${b.toFixed(1)} | ${m.toFixed(1)} | ${row.ratio.toFixed(2)} | ` +
              `${verdict(row.ratio, goals.bare[key])} | ${row.plainRatio.toFixed(2)} | ${verdict(row.plainRatio, goals.plain[key])} |`);
}
console.log('\nWhere the navigation goes (medians, ms from its start):');
console.log('| | program | same-shell | plain |');
console.log('|---|---:|---:|---:|');
const cell = (list) => (list.some((v) => v === null) ? '-' : median(list).toFixed(1));
for (const [label, key] of [['script received (the loader)', 'script'], ['document parsed (DOMContentLoaded)', 'parsed'],
                            ['glue received', 'glue'], ['wasm received', 'wasm'], ['three buttons shown', 'buttons'],
                            ['loop waiting (idle)', 'idle']]) {
  console.log(`| ${label} | ${pages.map((which) => cell(samples[which].map((s) => s[key]))).join(' | ')} |`);
}
console.log('\nOf the click to box, the page\'s own work (from its click listener to the box): ' +
            pages.map((which) => `${which} ${median(samples[which].map((s) => s.clickWork)).toFixed(1)} ms`).join(', '));
console.log('\n| file | bytes | gzipped |');
console.log('|---|---:|---:|');
for (const f of files) console.log(`| ${f.file} | ${f.raw} | ${f.gzip} |`);
for (const { engine, raw, gzip, goal } of result.pages) {
  const verdict = `goal at most ${goal / 1024} KiB: ${gzip <= goal ? 'met' : 'missed'}`;
  console.log(`| the ${engine} page | ${raw} | ${gzip} (${(gzip / 1024).toFixed(1)} KiB; ${verdict}) |`);
}
if (values.json) writeFileSync(values.json, JSON.stringify({ ...result, samples }, null, 2));
