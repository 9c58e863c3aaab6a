// The legend's measuring: fetched only when asked, run in a Worker while the page goes
// on, its column of figures, and what it says where it cannot run.
import assert from 'node:assert/strict';

import { checkAxe } from '../lib/axe.mjs';
import { measureState } from '../lib/legend.mjs';
import { eventually, waitSettled } from '../lib/page.mjs';
import { button, checkMark, turns, walkBoxes } from '../lib/sequence.mjs';
import { bundle as webBundle } from '../../../../tools/web_bundle.mjs';
import { kScreens } from './window.mjs';
import { kLoadNoise } from './loading.mjs';

const timingFiles = (engine) => webBundle.onDemand.filter((f) => f.includes(engine === 'jspi' ? '-wasm-eh.' : '-js-eh.'));
const kMeasureDeadline = 120000;  // half a minute at a coarse clock, on a busy machine
// Longer than any frame of a page at work, shorter than a batch of the timing at a
// coarse clock (200 ms), let alone the whole run.
const kFrameGapMs = 150;
const kEngineNames = { chromium: /V8/, firefox: /SpiderMonkey/, webkit: /JavaScriptCore/ };

// The control lies below a tall legend's fold: scrolled to, used, and the view put back
// where the window shows, as a visitor scrolls back to it.
async function measure(page, { tap = false } = {}) {
  await page.$eval('#measure-run', (b) => b.scrollIntoView({ block: 'center' }));
  await (tap ? page.tap('#measure-run') : page.click('#measure-run'));
  await page.evaluate(() => window.scrollTo(0, 0));
}

const waitMeasured = (page, what = 'the measuring to end') => eventually(async () => {
  const m = await measureState(page);
  assert.ok(!m.running && /^Measured in \d+ s\.$/.test(m.status), `waited for ${what}: ${JSON.stringify(m)}`);
  return m;
}, kMeasureDeadline);

const waitFailed = (page) => eventually(async () => {
  const now = await measureState(page);
  assert.ok(now.failed && !now.running, `a failure said: ${JSON.stringify(now)}`);
  return now;
});

export default function measuring({ expected, browserName, chromium, pageCase, faultCase, runSequence }) {
  // One column headed for this browser and saying its figures are ratios, a figure in each
  // form's row, finite and positive, within the middle half of its rounds shown under it.
  function checkFigures(m) {
    assert.equal(m.headings.length, 1, 'one column');
    assert.match(m.headings[0], /this browser/i);
    assert.match(m.headings[0], /over a raw TCalleeMethod call/, 'the column says its figures are ratios');
    assert.ok(m.figures.every((f) => f.cells === 1), 'one cell of it in each row');
    const figures = m.figures.filter((f) => f.ratio !== null);
    assert.deepEqual(figures.map((f) => f.row), expected.buttons.flatMap((b) => b.shows), 'a figure in each form\'s row');
    for (const f of figures) {
      const shown = parseFloat(f.shown);
      assert.ok(Number.isFinite(f.ratio) && f.ratio > 0, `row ${f.row}: ${f.ratio}`);
      assert.ok(f.low <= shown && shown <= f.high, `row ${f.row}: ${f.shown} within its rounds' middle half, ${f.low} to ${f.high}`);
    }
  }

  pageCase('the page fetches only its own files as it loads, the measuring\'s when asked', async (page, opened) => {
    await waitSettled(page);
    const engine = await page.evaluate(() => document.documentElement.dataset.engine);
    const loaded = new Set(['/', '/index.html', ...webBundle.files.map((f) => `/${f}`)]);
    const extra = opened.requests().filter((p) => !loaded.has(p) && !p.startsWith('/__suite'));
    assert.deepEqual(extra, [], 'nothing fetched at load but the page\'s own files');
    await measure(page);
    await eventually(() => {
      const fetched = opened.requests();
      assert.deepEqual(timingFiles(engine).filter((f) => !fetched.includes(`/${f}`)), [], 'the measuring\'s files fetched');
    });
  });

  pageCase('measuring in this browser: 14 figures, the page painting and its boxes working meanwhile', async (page) => {
    await waitSettled(page);
    const engine = await page.evaluate(() => document.documentElement.dataset.engine);
    const ready = await measureState(page);
    assert.match(ready.control ?? '', /Measure in this browser/);
    assert.deepEqual(ready.headings, [], 'no column before the first run');
    await measure(page);
    await eventually(async () => {
      const m = await measureState(page);
      assert.ok(m.running && m.progress, `the run and how far it has got shown: ${JSON.stringify(m)}`);
    });
    await checkAxe(page, 'the legend as it measures');
    // The frames from here on (the checker holds the page's thread while it runs).
    await page.evaluate(() => {
      const frames = { longest: 0, last: performance.now(), on: true };
      window.__frames = frames;
      const tick = (t) => {
        if (!frames.on) return;
        frames.longest = Math.max(frames.longest, t - frames.last);
        frames.last = t;
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    // A sequence while it runs: the boxes come, and the legend follows them (its column
    // may come meanwhile).
    const closures = expected.buttons[2];
    await page.click(button(closures.name));
    await walkBoxes(page, closures.shows, {
      at: async (text, s, i) => {
        await checkMark(page, text);
        if (i === 0) assert.ok((await measureState(page)).running, 'the first box shown while the measuring runs');
      },
    });
    const m = await waitMeasured(page);
    const longest = await page.evaluate(() => { window.__frames.on = false; return window.__frames.longest; });
    assert.ok(longest < kFrameGapMs, `frames at most ${kFrameGapMs} ms apart while it ran, not ${Math.round(longest)} ms`);
    checkFigures(m);
    await checkAxe(page, 'the legend with its figures');
    assert.match(m.note, /clock steps by [\d.]+ (µs|ms)/, 'the clock step said');
    assert.match(m.note, kEngineNames[browserName], 'the engine named');
    assert.match(m.note, engine === 'jspi' ? /wasm's own exceptions/ : /exceptions caught in JavaScript/, 'the exception model named');
    // Once more: the same column, every figure made again. The page's own script does it
    // alike in every engine, so where a run is short.
    if (!chromium) return;
    await page.evaluate(() => document.querySelectorAll('#legend td.measured data').forEach((d) => { d.dataset.old = ''; }));
    await measure(page);
    await eventually(async () => assert.ok((await measureState(page)).running, 'running again'));
    checkFigures(await waitMeasured(page, 'the second run to end'));
    assert.equal(await page.evaluate(() => document.querySelectorAll('#legend [data-old]').length), 0, 'no figure of the first run left');
  });

  pageCase('on a phone the measured column scrolls inside the legend, not the page', async (page) => {
    await waitSettled(page);
    await measure(page, { tap: true });
    checkFigures(await waitMeasured(page));
    const widths = await page.evaluate(() => {
      const legend = document.getElementById('legend');
      const table = legend.querySelector('table').getBoundingClientRect();
      const box = legend.getBoundingClientRect();
      return { page: document.documentElement.scrollWidth, view: innerWidth, legendRight: box.right,
               tableFits: table.right <= box.right,
               legendScrolls: ['auto', 'scroll'].includes(getComputedStyle(legend).overflowX) };
    });
    assert.ok(widths.page <= widths.view, `no sideways scroll of the page: ${JSON.stringify(widths)}`);
    assert.ok(widths.legendRight <= widths.view, `the legend within the screen: ${JSON.stringify(widths)}`);
    assert.ok(widths.tableFits || widths.legendScrolls, `the table fits or scrolls in the legend: ${JSON.stringify(widths)}`);
  }, { chromium: true, setup: (page) => page.setViewport(kScreens[0].viewport) });

  // A measuring file the server lacks: the legend says so, and the page goes on.
  for (const [what, pattern, says] of [['script', /-measure\.js$/, (file) => `${file} could not be loaded`],
                                       ['wasm', /-timing-[\w-]+\.wasm$/, (file) => `${file}: the server answered 404`]]) {
    faultCase(`measuring with its ${what} missing (404): the legend says so`, { pattern, fault: 'missing' }, async (page, opened) => {
      await waitSettled(page);
      await measure(page);
      const m = await waitFailed(page);
      assert.ok(opened.proxy.spoilt(), `no ${what} fetched`);
      assert.ok(m.status.includes(says(opened.proxy.spoilt())), m.status);
      await runSequence(page, expected.buttons[2], turns(['ok']), { marks: true });
    }, { allowed: kLoadNoise });
  }

  // Where the page has no Worker or no WebAssembly, the measuring says so, and the page
  // goes on.
  for (const missing of ['Worker', 'WebAssembly']) {
    pageCase(`measuring without ${missing}: the legend says why it cannot`, async (page) => {
      await waitSettled(page);
      await page.evaluate((name) => { window.__kept = window[name]; window[name] = undefined; }, missing);
      await measure(page);
      const m = await waitFailed(page);
      await page.evaluate((name) => { window[name] = window.__kept; }, missing);
      assert.match(m.status, new RegExp(missing === 'Worker' ? 'no Web Worker' : 'cannot run WebAssembly'));
      assert.deepEqual(m.headings, []);
      await runSequence(page, expected.buttons[2], turns(['ok']), { marks: true });
    });
  }
}
