// The browser suite: the program's page end to end in one browser, each case in a fresh
// context, each bundle served by tools/serve-web.mjs under the page's policy.
//
//   node suite.mjs --browser chromium|firefox --expected <print_expected> --layout <printer>
//                  --bundle program=<folder> [--bundle throwing-button=<folder>]
//                  [--bundle <failure variant>=<folder>]... [--engine jspi|asyncify]
//
// --expected and --layout name the printers of the one description in tests/support (a
// .js one runs under node) or the JSON they printed. A case whose bundle is not given is
// skipped, so the suite also runs against a bare page of the same shape. --engine is the
// build the page must run, asked for with ?engine= (which only forces asyncify).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { parseArgs } from 'node:util';

import { launch } from '../../../tools/browser/launch.mjs';
import { dismiss, eventually, kWays, openPage, state, until, waitBox, waitProgram, waitSettled } from './lib/page.mjs';
import { checkBoxTree, checkFormTree } from './lib/accessibility.mjs';
import { checkAxe } from './lib/axe.mjs';
import { expectedBounds, measuredLayout } from './lib/layout.mjs';
import { legendState, measureState, readmeLegend } from './lib/legend.mjs';
import { serve } from '../../../tools/browser/serve.mjs';
import { faultyProxy } from './lib/faulty_proxy.mjs';
import { textContrast } from './lib/contrast.mjs';
import { contrastIn } from './lib/png.mjs';
import { bundle as webBundle, buildFile, programFile } from '../../../tools/web_bundle.mjs';

const { values } = parseArgs({
  options: {
    browser: { type: 'string', default: 'chromium' },
    expected: { type: 'string' },
    layout: { type: 'string' },
    bundle: { type: 'string', multiple: true, default: [] },
    engine: { type: 'string' },
  },
});

function readJson(source) {
  if (source.endsWith('.json')) return JSON.parse(readFileSync(source, 'utf8'));
  const [file, args] = source.endsWith('.js')
    ? [process.execPath, ['--no-experimental-fetch', source]] : [source, []];
  return JSON.parse(execFileSync(file, args, { encoding: 'utf8' }));
}

const expected = readJson(values.expected);
const layout = readJson(values.layout);
const bundles = Object.fromEntries(values.bundle.map((b) => {
  const at = b.indexOf('=');
  return [b.slice(0, at), b.slice(at + 1)];
}));
// The headers the page is served with, from the file that the server sends them from.
const policy = JSON.parse(readFileSync(new URL('../../../forms/web_policy.json', import.meta.url), 'utf8')).headers;
const browserName = values.browser;
const chromium = browserName === 'chromium';
const button = (name) => `section.form [data-name="${name}"]`;

let browser;
const servers = {};
async function urlOf(bundle) {
  servers[bundle] ??= serve(bundles[bundle]);
  return withEngine((await servers[bundle]).url);
}
const withEngine = (url) => (values.engine ? `${url}?engine=${values.engine}` : url);
// The wasm the page fetches, whichever build the loader picks.
const kWasm = /\.wasm$/;

// Opens a fresh page of the bundle, runs body on it, then checks that the page stayed clean.
async function withPage(bundle, body, options) {
  const opened = await openPage(browser, await urlOf(bundle), options);
  try {
    await body(opened.page, opened);
    await opened.checkClean();
  } finally {
    await opened.close();
  }
}

// One click's whole sequence: each box in turn, with the focus on its OK, dismissed by the
// next way of ways; then the loop waits, no box is left and the clicked button has the focus.
// With marks, the legend's row of each box is the one current row while the box is open,
// marked for the eye, with no row moved and nothing scrolled, and none is current after.
async function runSequence(page, expectedButton, ways, { ax = false, tap = false, marks = false } = {}) {
  const before = (await state(page)).viewport;
  const legend = marks ? await legendState(page) : null;
  await (tap ? page.tap(button(expectedButton.name)) : page.click(button(expectedButton.name)));
  for (const text of expectedButton.shows) {
    const s = await waitBox(page, text);
    assert.equal(s.boxes[0].name, expected.title, 'the box labelled by its caption');
    const { rect } = s.boxes[0];
    assert.ok(rect.left >= 0 && rect.top >= 0 && rect.right <= s.viewport.width && rect.bottom <= s.viewport.height,
              `the box in view: ${JSON.stringify(rect)} in ${JSON.stringify(s.viewport)}`);
    assert.ok(rect.height < 240, `the box as tall as a line of text needs, not ${rect.height} px`);
    if (ax) await checkBoxTree(page, { text, role: 'dialog' });
    if (marks) await checkMark(page, text, legend);
    await (tap ? page.tap('dialog.box[open] .ok') : dismiss(page, ways.next()));
  }
  const s = await waitSettled(page);
  assert.equal(s.focus, expectedButton.name, 'the focus back on the clicked button');
  assert.deepEqual([s.viewport.scrollX, s.viewport.scrollY], [before.scrollX, before.scrollY], 'the view back where it was');
  if (marks) await noneCurrent(page, 'once the sequence is over');
}

// Without before, where the legend may change meanwhile, nothing is said of its rows' places.
async function checkMark(page, text, before = null) {
  const m = await eventually(async () => {
    const now = await legendState(page);
    assert.deepEqual(now.current, [text], `the row of box ${text} alone current`);
    return now;
  });
  assert.notEqual(m.currentLook, m.otherLook, `row ${text} marked for the eye`);
  if (!before) return;
  assert.deepEqual(m.rows, before.rows, 'the mark moved no row');
  assert.deepEqual(m.scroll, before.scroll, 'the mark scrolled nothing');
}

const noneCurrent = (page, when) => eventually(async () => {
  assert.deepEqual((await legendState(page)).current, [], `no row current ${when}`);
});

function turns(ways) {
  let i = 0;
  return { next: () => ways[i++ % ways.length] };
}

const caseOf = (bundle, name, body, options) =>
  test(name, { skip: bundles[bundle] ? false : `no ${bundle} bundle` }, () => withPage(bundle, body, options));
// A case that needs Chromium's emulation (devices, media, request interception).
const chromiumCase = (bundle, name, body, options) =>
  test(name, { skip: !chromium ? 'needs Chromium\'s emulation' : bundles[bundle] ? false : `no ${bundle} bundle` },
       () => withPage(bundle, body, options));

describe(`web page in ${browserName}`, () => {
  before(async () => { browser = await launch(browserName); });
  after(async () => {
    await browser?.close();
    await Promise.all(Object.values(servers).map(async (s) => (await s).close()));
  });

  for (const way of kWays) {
    caseOf('program', `every sequence, each box dismissed by ${way}`, async (page) => {
      // The accessibility tree of every box, once, in the browser that has it.
      const ax = chromium && way === 'ok';
      for (const expectedButton of expected.buttons) await runSequence(page, expectedButton, turns([way]), { ax });
    });
  }

  // The checker's rules on the window, on a box and on an error box.
  caseOf('program', 'axe-core finds nothing on the window or a box', async (page) => {
    await waitSettled(page);
    await checkAxe(page, 'the window');
    const [first] = expected.buttons;
    await page.click(button(first.name));
    await waitBox(page, first.shows[0]);
    await checkAxe(page, 'a box');
    for (const text of first.shows.slice(1)) {
      await dismiss(page, 'ok');
      await waitBox(page, text);
    }
    await dismiss(page, 'ok');
    await waitSettled(page);
  });
  caseOf('throwing-button', 'axe-core finds nothing on an error box', async (page) => {
    await waitSettled(page);
    await page.click(button(expected.buttons[0].name));
    await waitBox(page, expected.click_failure, { error: true });
    await checkAxe(page, 'an error box');
    await dismiss(page, 'ok');
    await waitSettled(page);
  });

  caseOf('checked', 'every sequence and the close, under run-time assertions', async (page) => {
    const ways = turns(kWays);
    for (const expectedButton of expected.buttons) await runSequence(page, expectedButton, ways);
    await page.click('section.form .close-box');
    await waitSettled(page, 'ended');
  });

  test(`the page runs the ${values.engine ?? 'asked'} build and fetches its wasm alone`,
       { skip: values.engine && bundles.program ? false : 'no engine given' }, () => withPage('program', async (page) => {
    const ran = await page.evaluate(() => ({
      engine: document.documentElement.dataset.engine,
      // WebKit lists the preload and the loader's fetch of it apart.
      wasm: [...new Set(performance.getEntriesByType('resource').map((r) => new URL(r.name).pathname)
        .filter((p) => p.endsWith('.wasm')))],
    }));
    assert.deepEqual(ran, { engine: values.engine, wasm: [`/${buildFile(values.engine, 'wasm')}`] });
  }));

  caseOf('program', 'Enter and Escape dismiss a box after a click on its backdrop', async (page) => {
    const [, expectedButton] = expected.buttons;
    await page.click(button(expectedButton.name));
    const [first, second, ...rest] = expectedButton.shows;
    for (const [text, key] of [[first, 'Enter'], [second, 'Escape']]) {
      await waitBox(page, text);
      await page.mouse.click(5, 5);  // the backdrop
      await until(page, 'the focus to stay in the box', (s) => s.boxes.length === 1 && s.focusInBox);
      await page.keyboard.press(key);
    }
    for (const text of rest) {
      await waitBox(page, text);
      await dismiss(page, 'ok');
    }
    await waitSettled(page);
  });

  caseOf('program', 'the form is inert under a box, and Tab stays on its OK', async (page) => {
    const [clicked, other] = expected.buttons;
    await page.click(button(clicked.name));
    await waitBox(page, clicked.shows[0]);
    // A mouse click on another button, a script's click() and a key aimed at it.
    const box = await page.$(button(other.name));
    const { x, y, width, height } = await box.boundingBox();
    await page.mouse.click(x + width / 2, y + height / 2);
    await page.$eval(button(other.name), (b) => b.click());
    await page.$eval(button(other.name), (b) => b.focus());
    await until(page, 'the focus to stay in the box', (s) => s.focusInBox);
    // The box has one Tab stop, its OK, as a desktop message box: Tab either way, from
    // OK or from the close box a click left the focus on, stays on OK. A key's default
    // action has run by the time it is pressed, so one read after it tells.
    for (const [from, key] of [['.ok', 'Tab'], ['.ok', 'Shift+Tab'], ['.close-box', 'Tab'],
                               ['.close-box', 'Shift+Tab'], ['', 'Tab']]) {
      if (from) await page.$eval(`dialog.box[open] ${from}`, (b) => b.focus());
      if (key.startsWith('Shift+')) {
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
      } else {
        await page.keyboard.press(key);
      }
      const s = await state(page);
      assert.ok(s.focusOnOk, `${key} from ${from || 'OK'} left the focus on ${s.focus}`);
    }
    // Still the first box and the only one; a key goes to it, and its sequence goes on.
    await waitBox(page, clicked.shows[0]);
    await page.keyboard.press('Enter');
    for (const text of clicked.shows.slice(1)) {
      await waitBox(page, text);
      await dismiss(page, 'ok');
    }
    const s = await waitSettled(page);
    assert.equal(s.focus, clicked.name);
    // Nothing was queued either: the next click's boxes come first.
    await runSequence(page, expected.buttons[2], turns(['ok']));
  });

  caseOf('program', 'the window: caption, close box, title, size, buttons at the scaled bounds', async (page, opened) => {
    assert.equal(opened.response.status(), 200);
    for (const [name, value] of Object.entries(policy)) assert.equal(opened.response.headers()[name.toLowerCase()], value, name);
    const measured = await eventually(async () => {
      const m = await measuredLayout(page, expected.buttons.map((b) => b.name));
      assert.equal(m.lang, 'en');
      assert.equal(m.title, expected.form);
      assert.equal(m.caption, expected.form);
      assert.equal(m.closeName, 'Close');
      assert.deepEqual(m.outer, [expected.bounds[2], expected.bounds[3]]);
      const want = expectedBounds(layout, m.textHeight);
      assert.deepEqual(m.cut, [], 'every caption whole');
      assert.equal(m.fontPx, want.fontPx, 'the font height scaled from the design density to 96 ppi');
      assert.deepEqual(m.buttons, expected.buttons.map((b) => ({
        name: b.name, caption: b.caption, bounds: want.bounds[b.name],
      })), `buttons placed for a line ${m.textHeight} px high`);
      return m;
    });
    assert.ok(measured.favicon, 'a favicon link');
    const icon = await page.evaluate(async (href) => {
      const r = await fetch(href);
      return { status: r.status, type: r.headers.get('content-type'), size: (await r.arrayBuffer()).byteLength };
    }, measured.favicon);
    assert.equal(icon.status, 200);
    assert.equal(icon.type, 'image/x-icon');
    assert.ok(icon.size > 0);
  });

  caseOf('program', 'the legend beside the window is the README\'s table', async (page) => {
    await eventually(async () => {
      const legend = await page.evaluate(() => {
        const aside = document.querySelector('aside#legend');
        if (!aside) return null;
        const a = aside.getBoundingClientRect();
        const f = document.querySelector('section.form').getBoundingClientRect();
        return {
          insideForm: aside.closest('section.form') !== null,
          beside: a.left >= f.right,
          overlaps: a.left < f.right && f.left < a.right && a.top < f.bottom && f.top < a.bottom,
          rect: a,
          // Held out of the first frames while the window is made, then shown.
          shown: aside.querySelector('table').checkVisibility(),
          text: aside.textContent,
          rows: [...aside.querySelectorAll('tr')].map((tr) =>
            [...tr.cells].map((c) => c.textContent.replace(/\s+/g, ' ').trim())),
        };
      });
      assert.ok(legend, 'an aside#legend');
      assert.equal(legend.insideForm, false);
      const where = JSON.stringify(legend.rect);
      assert.equal(legend.overlaps, false, `the legend outside the window: ${where}`);
      assert.ok(legend.beside, `the legend beside the window where there is room: ${where}`);
      assert.ok(legend.shown, 'the legend\'s table shown once the window is up');
      assert.match(legend.text, /Reading the numbers/);
      assert.deepEqual(legend.rows, readmeLegend());
    });
  });

  caseOf('program', 'the legend marks the row of each box while it is open, and none after', async (page) => {
    for (const expectedButton of expected.buttons) await runSequence(page, expectedButton, turns(kWays), { marks: true });
  });

  caseOf('throwing-button', 'no legend row is current while an error box shows', async (page) => {
    const [thrower, other, third] = expected.buttons;
    await runSequence(page, other, turns(['ok']), { marks: true });
    await page.click(button(thrower.name));
    await waitBox(page, expected.click_failure, { error: true });
    // The page marks a row as it opens a box, so by now any mark would be there.
    assert.deepEqual((await legendState(page)).current, [], 'no row current under the error box');
    await dismiss(page, 'escape');
    await waitSettled(page);
    await runSequence(page, third, turns(['ok']), { marks: true });
  });

  // The legend's measuring: fetched only when asked, run in a Worker while the page goes on.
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

  caseOf('program', 'the page fetches only its own files as it loads, the measuring\'s when asked', async (page, opened) => {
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

  caseOf('program', 'measuring in this browser: 14 figures, the page painting and its boxes working meanwhile', async (page) => {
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
    for (const [i, text] of closures.shows.entries()) {
      await waitBox(page, text);
      await checkMark(page, text);
      if (i === 0) assert.ok((await measureState(page)).running, 'the first box shown while the measuring runs');
      await dismiss(page, 'ok');
    }
    await waitSettled(page);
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

  // A measuring file the server lacks: the legend says so, and the page goes on.
  for (const [what, pattern, says] of [['script', /-measure\.js$/, (file) => `${file} could not be loaded`],
                                       ['wasm', /-timing-[\w-]+\.wasm$/, (file) => `${file}: the server answered 404`]]) {
    test(`measuring with its ${what} missing (404): the legend says so`, async () => {
      const proxy = await faultyProxy(await urlOf('program'), { pattern, fault: 'missing' });
      try {
        const opened = await openPage(browser, withEngine(proxy.url), { allowed: kLoadNoise });
        try {
          await waitSettled(opened.page);
          await measure(opened.page);
          const m = await eventually(async () => {
            const now = await measureState(opened.page);
            assert.ok(now.failed && !now.running, `a failure said: ${JSON.stringify(now)}`);
            return now;
          });
          assert.ok(proxy.spoilt(), `no ${what} fetched`);
          assert.ok(m.status.includes(says(proxy.spoilt())), m.status);
          await runSequence(opened.page, expected.buttons[2], turns(['ok']), { marks: true });
          await opened.checkClean();
        } finally {
          await opened.close();
        }
      } finally {
        await proxy.close();
      }
    });
  }

  // Where the page has no Worker or no WebAssembly, the measuring says so, and the page
  // goes on.
  for (const missing of ['Worker', 'WebAssembly']) {
    caseOf('program', `measuring without ${missing}: the legend says why it cannot`, async (page) => {
      await waitSettled(page);
      await page.evaluate((name) => { window.__kept = window[name]; window[name] = undefined; }, missing);
      await measure(page);
      const m = await eventually(async () => {
        const now = await measureState(page);
        assert.ok(now.failed && !now.running, `a failure said: ${JSON.stringify(now)}`);
        return now;
      });
      await page.evaluate((name) => { window[name] = window.__kept; }, missing);
      assert.match(m.status, new RegExp(missing === 'Worker' ? 'no Web Worker' : 'cannot run WebAssembly'));
      assert.deepEqual(m.headings, []);
      await runSequence(page, expected.buttons[2], turns(['ok']), { marks: true });
    });
  }

  caseOf('program', 'the form\'s buttons in tab order, named by their captions', async (page) => {
    if (chromium) await checkFormTree(page, expected);
    // The first button has the focus once the form shows, as on the desktop, and each Tab
    // moves it to the next.
    const [first, ...rest] = expected.buttons;
    await until(page, `the focus on ${first.name}`, (s) => s.focus === first.name);
    for (const { name } of rest) {
      await page.keyboard.press('Tab');
      await until(page, `Tab on to ${name}`, (s) => s.focus === name);
    }
    // The close box is not in the Tab order, either way round, so no Tab and Enter end
    // the program.
    for (const [from, shift] of [[expected.buttons[0].name, true], [expected.buttons[2].name, false]]) {
      await page.$eval(button(from), (b) => b.focus());
      for (let i = 0; i < 4; ++i) {
        if (shift) await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        if (shift) await page.keyboard.up('Shift');
        assert.notEqual((await state(page)).focus, 'button.close-box', `${shift ? 'Shift+' : ''}Tab ${i + 1} from ${from}`);
      }
    }
    const s = await state(page);
    assert.equal(s.program, 'idle');
    assert.equal(s.form, true);
  });

  caseOf('program', 'a fast double click runs one sequence', async (page) => {
    const [, second, third] = expected.buttons;
    // The second click may land on the first box's backdrop, which takes the focus.
    await page.click(button(third.name), { count: 2 });
    for (const [i, text] of third.shows.entries()) {
      await waitBox(page, text, { focused: i > 0 });
      await dismiss(page, 'ok');
    }
    await waitSettled(page);
    await page.$eval(button(second.name), (b) => { b.click(); b.click(); });
    for (const text of second.shows) {
      await waitBox(page, text);
      await dismiss(page, 'enter');
    }
    await waitSettled(page);
    // No second click was kept for later: the next click's boxes come first.
    await runSequence(page, expected.buttons[0], turns(['escape']));
  });

  caseOf('program', 'closing the form ends the program, the page says so, and its button starts it again', async (page) => {
    await page.click('section.form .close-box');
    const s = await waitSettled(page, 'ended');
    assert.equal(s.form, false, 'the form left the page');
    assert.match(s.notice?.text ?? '', /The program has ended/);
    assert.equal(s.notice.restart, 'Start again');
    await page.click('#notice button.restart');
    const again = await waitProgram(page, 'idle', 20000);
    assert.equal(again.form, true);
    await runSequence(page, expected.buttons[2], turns(['escape']));
  });

  // A phone and a zoomed screen, by Chromium's device emulation: the window cut to the
  // viewport, the buttons in their places by the DPI rule for the screen's density, and
  // on a touch screen big enough for a finger; the legend below; every box in view.
  const kScreens = [
    { name: 'a phone, 390 × 844 at scale 3, touch', ppi: 144, tap: true,
      viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
    { name: 'a 1280 × 720 screen at 200 % zoom', ppi: 96, tap: false,
      viewport: { width: 640, height: 360, deviceScaleFactor: 2 } },
  ];
  for (const screen of kScreens) {
    chromiumCase('program', `on ${screen.name} the whole window shows and every sequence runs`, async (page) => {
      await eventually(async () => {
        const m = await measuredLayout(page, expected.buttons.map((b) => b.name));
        const inView = (r) => r.left >= 0 && r.top >= 0 && r.right <= m.viewport.width && r.bottom <= m.viewport.height;
        assert.ok(m.viewport.scrollWidth <= m.viewport.width, `no sideways scroll: ${m.viewport.scrollWidth} px wide`);
        assert.ok(inView(m.form), `the window in view: ${JSON.stringify(m.form)}`);
        assert.ok(inView(m.close), 'its close box in view');
        const want = expectedBounds(layout, m.textHeight, screen.ppi);
        assert.equal(m.fontPx, want.fontPx, `the font scaled for ${screen.ppi} ppi`);
        assert.deepEqual(m.buttons.map((b) => b.bounds), expected.buttons.map((b) => want.bounds[b.name]));
        assert.deepEqual(m.cut, [], 'every caption whole');
        for (const r of m.buttonRects) {
          assert.ok(r.right <= m.client.right && r.bottom <= m.client.bottom, 'each button inside the client area');
          if (screen.tap) assert.ok(r.width >= 24 && r.height >= 24, `a target a finger can hit: ${r.width} × ${r.height}`);
        }
        if (screen.tap) assert.ok(m.fontPx >= 14, `readable text: ${m.fontPx} px`);
        assert.ok(m.legend.top >= m.form.bottom, 'the legend below the window');
      });
      await page.evaluate(() => window.scrollTo(0, 20));
      for (const expectedButton of expected.buttons) {
        await runSequence(page, expectedButton, turns(kWays), { tap: screen.tap, marks: true });
      }
    }, { setup: (page) => page.setViewport(screen.viewport) });
  }

  chromiumCase('program', 'on a phone the measured column scrolls inside the legend, not the page', async (page) => {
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
  }, { setup: (page) => page.setViewport(kScreens[0].viewport) });

  // The wasm spoilt on its way by a proxy in front of the server: the page says why.
  const kLoadFaults = [
    { fault: 'missing', label: 'missing (404)', says: 'could not be loaded: the server answered 404' },
    { fault: 'abort', label: 'cut off', says: 'stopped arriving' },
    { fault: 'corrupt', label: 'corrupt', says: 'is damaged' },
  ];
  const kLoadNoise = [/Failed to load resource/, /ERR_/, /preload/i, /NetworkError/, /wasm/];
  for (const { fault, label, says } of kLoadFaults) {
    test(`a ${label} wasm: the page says what failed and what to do`, async () => {
      const proxy = await faultyProxy(await urlOf('program'), { pattern: kWasm, fault });
      try {
        const opened = await openPage(browser, withEngine(proxy.url), { expectStart: false, allowed: kLoadNoise, waitUntil: 'domcontentloaded' });
        try {
          const s = await waitProgram(opened.page, 'failed');
          assert.ok(proxy.spoilt(), 'the page fetched no wasm');
          assert.ok((s.notice?.text ?? '').includes(`${proxy.spoilt()} ${says}`), `the notice: ${s.notice?.text}`);
          assert.equal(s.form, false);
          assert.deepEqual(s.boxes, []);
          await until(opened.page, 'the legend shown beside the failure', (st) => st.legend);
          await opened.checkClean();
        } finally {
          await opened.close();
        }
      } finally {
        await proxy.close();
      }
    });
  }

  test('a held wasm: the page says it is loading, with its bytes so far, then runs', async () => {
    const proxy = await faultyProxy(await urlOf('program'), { pattern: kWasm, fault: 'hold' });
    try {
      const opened = await openPage(browser, withEngine(proxy.url), { expectStart: false, waitUntil: 'domcontentloaded' });
      try {
        const held = await until(opened.page, 'the loading notice with the bytes so far',
                                 (s) => /Loading the program… \d+ KB of \d+ KB/.test(s.notice?.text ?? ''));
        assert.equal(held.program, 'starting');
        assert.equal(held.form, false);
        // The legend waits for the window only a moment: it shows while the wasm is held.
        const legend = await until(opened.page, 'the legend shown while the wasm is held', (st) => st.legend);
        assert.equal(legend.program, 'starting');
        proxy.release();
        const s = await waitProgram(opened.page, 'idle', 20000);
        assert.equal(s.form, true);
        assert.equal(s.notice, null, 'the notice gone once the program runs');
        await opened.checkClean();
      } finally {
        await opened.close();
      }
    } finally {
      await proxy.close();
    }
  });

  chromiumCase('program', 'a blocked loader: the page says so after a while', async (page) => {
    const s = await until(page, 'the stalled notice', (st) => /loader has not started/.test(st.notice?.text ?? ''));
    assert.equal(s.program, 'starting');
  }, {
    expectStart: false, allowed: kLoadNoise,
    setup: async (page) => {
      await page.setRequestInterception(true);
      page.on('request', (r) => (r.url().endsWith(`/${programFile('js')}`) ? r.abort('blockedbyclient') : r.continue()));
      // The notice waits some seconds for a slow network; the test speeds the page's clock.
      const cdp = await page.createCDPSession();
      await cdp.send('Animation.enable');
      await cdp.send('Animation.setPlaybackRate', { playbackRate: 50 });
    },
  });

  chromiumCase('program', 'without scripts the page says that it needs them', async (page) => {
    const s = await state(page);
    assert.match(s.noscript ?? '', /allow JavaScript for this site/);
    assert.equal(s.notice, null, 'no loading notice that would never end');
  }, { expectStart: false, scripts: false, setup: (page) => page.setJavaScriptEnabled(false) });

  test('opened from a file, the page says to serve the folder', { skip: bundles.program ? false : 'no program bundle' }, async () => {
    const opened = await openPage(browser, pathToFileURL(path.join(bundles.program, 'index.html')).href,
                                  { expectStart: false, allowed: [/./] });
    try {
      const s = await waitProgram(opened.page, 'failed');
      assert.match(s.notice.text, /web server .* README\.txt says/);
      assert.match(s.notice.text, /make run-web/);
    } finally {
      await opened.close();
    }
  });

  // High contrast: the close boxes' X, the error icon and the focus on a close box seen
  // in the normal palette and in forced colours.
  for (const colours of ['none', 'active']) {
    chromiumCase('throwing-button', `forced colours ${colours}: the close box's X, the error icon and the focus seen`, async (page) => {
      const shot = async (selector) => (await page.$(selector)).screenshot();
      // Each picture is taken again until it shows what is checked: an element just shown
      // or just focused may not be painted yet.
      const seen = (selector, what, unlike = null) => eventually(async () => {
        const picture = await shot(selector);
        const contrast = contrastIn(picture);
        assert.ok(contrast >= 3, `${what}: a contrast of ${contrast.toFixed(2)}`);
        if (unlike) assert.ok(!picture.equals(unlike), `${what}: the focus on it seen`);
        return picture;
      });
      await seen('section.form .close-box', 'the form\'s X');
      const [thrower] = expected.buttons;
      await page.click(button(thrower.name));
      await waitBox(page, expected.click_failure, { error: true });
      await seen('dialog.box[open] .icon', 'the error icon and its X');
      const unfocused = await seen('dialog.box[open] .close-box', 'the box\'s X');
      // Out of the Tab order, it takes the focus from assistive technology; after a key,
      // a focus given by script is shown as a key's would be.
      await page.keyboard.press('Tab');
      await page.$eval('dialog.box[open] .close-box', (b) => b.focus());
      await until(page, 'the focus on the box\'s close box', (s) => s.focus === 'button.close-box');
      await seen('dialog.box[open] .close-box', 'the focused close box\'s X', unfocused);
      await dismiss(page, 'escape');
      await waitSettled(page);
    }, {
      // puppeteer's own call refuses the feature; Chromium's protocol takes it.
      setup: async (page) => (await page.createCDPSession())
        .send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: colours }] }),
    });
  }

  // The legend's current row seen in the normal palette and in forced colours: its picture
  // unlike the same row unmarked, and its text readable on the mark.
  for (const colours of ['none', 'active']) {
    chromiumCase('program', `forced colours ${colours}: the legend's current row seen`, async (page) => {
      await waitSettled(page);
      const [first] = expected.buttons;
      const row = '#legend tbody tr:first-child';
      const plain = await (await page.$(row)).screenshot();
      await page.click(button(first.name));
      await waitBox(page, first.shows[0]);
      await eventually(async () => {
        assert.deepEqual((await legendState(page)).current, [first.shows[0]]);
        const marked = await (await page.$(row)).screenshot();
        assert.ok(!marked.equals(plain), 'the current row unlike itself unmarked');
        const contrast = contrastIn(marked);
        assert.ok(contrast >= 4.5, `the current row's text on its mark: a contrast of ${contrast.toFixed(2)}`);
      });
      for (const text of first.shows.slice(1)) {
        await dismiss(page, 'ok');
        await waitBox(page, text);
      }
      await dismiss(page, 'ok');
      await waitSettled(page);
    }, {
      setup: async (page) => (await page.createCDPSession())
        .send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: colours }] }),
    });
  }

  // The system colour COLOR_BTNTEXT on the buttons' face, as the browser resolves both.
  caseOf('btntext-captions', 'captions in the system colour of button text are readable', async (page) => {
    await eventually(async () => {
      const colours = await page.evaluate(() => [...document.querySelectorAll('section.form .control')].map((c) => {
        const style = getComputedStyle(c);
        return { name: c.dataset.name, text: style.color, face: style.backgroundColor };
      }));
      assert.deepEqual(colours.map((c) => c.name), expected.buttons.map((b) => b.name));
      for (const { name, text, face } of colours) {
        const ratio = textContrast(text, face);
        assert.ok(ratio >= 4.5, `${name}'s caption ${text} on ${face}: a contrast of ${ratio.toFixed(2)}`);
      }
    });
  });

  caseOf('throwing-button', 'a click that throws shows its box, and the form goes on', async (page) => {
    const [thrower, other] = expected.buttons;
    await page.click(button(thrower.name));
    await waitBox(page, expected.click_failure, { error: true });
    if (chromium) await checkBoxTree(page, { text: expected.click_failure, role: 'alertdialog' });
    await dismiss(page, 'escape');
    const s = await waitSettled(page);
    assert.equal(s.form, true);
    await runSequence(page, other, turns(kWays));
  });

  for (const failure of (expected.start_failures ?? [])) {
    const matches = (t) => t !== null && (failure.whole_text ? t === failure.text : t.startsWith(failure.text));
    caseOf(failure.variant, `start failure ${failure.variant}: one error box, no form, then ended`, async (page) => {
      let s = await waitBox(page, matches, { error: true });
      assert.equal(s.boxes[0].name, expected.title, 'the box labelled by its caption');
      assert.equal(s.form, false, 'no form');
      assert.equal(s.program, 'starting');
      if (chromium) await checkBoxTree(page, { text: failure.text, role: 'alertdialog', prefix: !failure.whole_text });
      await dismiss(page, kWays[failure.dismissal]);
      s = await waitSettled(page, 'ended');
      assert.equal(s.form, false);
    }, { expectStart: false });
  }
});
