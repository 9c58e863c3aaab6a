// Where a load of the program's page spends its time, untraced: marks taken in the page on
// its own clock (the files' arrival, the wasm compiled, the instance, main's calls into the
// page, the form, the first paint), medians over fresh browser contexts. Several bundles
// are loaded in turn, each round starting one bundle later, so that they can be compared.
//
//   node bench/web/timeline.mjs --bundle <folder> [--bundle <folder> ...] [--rounds 15]
//                               [--browser chromium|firefox]
//
// The marks wrap the page's own calls (compileStreaming, the instance, promising, the line
// probe's getBoundingClientRect, focus), which costs them a little; the bench's figures
// (run.mjs) come without.
import { parseArgs } from 'node:util';

import { launchOptions, loadPuppeteer } from '../../tools/browser/launch.mjs';
import { serve } from '../../tools/browser/serve.mjs';
import { median } from '../median.mjs';

const { values } = parseArgs({
  options: { bundle: { type: 'string', multiple: true }, rounds: { type: 'string', default: '15' },
             browser: { type: 'string', default: 'chromium' } },
});
const rounds = Number(values.rounds);
if (!values.bundle?.length || !Number.isInteger(rounds) || rounds < 1) {
  process.stderr.write('usage: timeline.mjs --bundle <folder> [--bundle <folder> ...] [--rounds N] [--browser B]\n');
  process.exit(2);
}
const kDeadline = 30000;

function marks() {
  const m = (window.__timeline = {});
  const mark = (name) => { if (!(name in m)) m[name] = performance.now(); };
  const wrap = (owner, name, before, after) => {
    const original = owner[name];
    if (typeof original !== 'function') return;
    owner[name] = function (...args) {
      mark(before);
      const result = original.apply(this, args);
      if (after) {
        if (result instanceof Promise) result.then(() => mark(after), () => {});
        else mark(after);
      }
      return result;
    };
  };
  wrap(WebAssembly, 'compileStreaming', 'wasm compile asked', 'wasm compiled');
  wrap(WebAssembly, 'instantiateStreaming', 'wasm compile asked', 'wasm compiled and instance made');
  const Instance = WebAssembly.Instance;
  WebAssembly.Instance = function (module, imports) {
    mark('instance asked');
    const made = new Instance(module, imports);
    mark('instance made');
    return made;
  };
  const promising = WebAssembly.promising;
  if (promising) {
    WebAssembly.promising = (f) => {
      const g = promising(f);
      return (...args) => { mark('main called'); const r = g(...args); mark('main waits'); return r; };
    };
  }
  wrap(Element.prototype, 'getBoundingClientRect', 'line probe asked', 'line probe done');
  wrap(HTMLElement.prototype, 'focus', 'first focus asked', 'first focus done');
  new PerformanceObserver((list) => { for (const e of list.getEntries()) mark(e.name); })
    .observe({ type: 'paint', buffered: true });
  document.addEventListener('DOMContentLoaded', () => mark('DOMContentLoaded'));
  new MutationObserver(() => {
    if (document.querySelector('section.form')) mark('form in the page');
  }).observe(document, { subtree: true, childList: true });
}

const browser = await loadPuppeteer().launch(launchOptions(values.browser, { exactClock: true }));
const version = await browser.version();
const servers = [];
const samples = values.bundle.map(() => []);
try {
  for (const folder of values.bundle) servers.push(await serve(folder));
  // One uncounted round, then the bundles in turn.
  for (let r = -1; r < rounds; ++r) {
    for (let i = 0; i < servers.length; ++i) {
      const which = (Math.max(r, 0) + i) % servers.length;
      const context = await browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.evaluateOnNewDocument(marks);
        await page.goto(servers[which].url, { waitUntil: 'load' });
        await page.waitForFunction(() => document.documentElement.dataset.program === 'idle' &&
                                         performance.getEntriesByType('paint').length > 0,
                                   { timeout: kDeadline, polling: 10 });
        const m = await page.evaluate(() => {
          const got = {};
          for (const e of performance.getEntriesByType('resource')) got[`${e.name.replace(/^.*\//, '')} received`] = e.responseEnd;
          return { ...got, ...window.__timeline };
        });
        if (r >= 0) samples[which].push(m);
      } finally {
        await context.close();
      }
    }
  }
} finally {
  await browser.close();
  for (const s of servers) await s.close();
}

const names = [...new Set(samples.flat().flatMap((m) => Object.keys(m)))];
// A mark a round did not take (a build without that call) is left out of its median.
const middle = (list) => (list.length ? median(list) : null);
const rows = names.map((name) => [name, samples.map((list) => middle(list.map((m) => m[name]).filter((v) => v !== undefined)))]);
rows.sort((a, b) => (a[1].find((v) => v !== null) ?? 0) - (b[1].find((v) => v !== null) ?? 0));
console.log(`${version}, medians of ${rounds} rounds, ms from the navigation's start`);
console.log(`| | ${values.bundle.join(' | ')} |`);
console.log(`|---|${values.bundle.map(() => '---:').join('|')}|`);
for (const [name, cells] of rows) console.log(`| ${name} | ${cells.map((v) => (v === null ? '-' : v.toFixed(1))).join(' | ')} |`);
