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
import { after, before, describe, test } from 'node:test';
import { parseArgs } from 'node:util';

import { launch } from './lib/browser.mjs';
import { dismiss, kWays, openPage, state, until, waitBox, waitProgram, waitSettled } from './lib/page.mjs';
import { checkBoxTree, checkFormTree } from './lib/accessibility.mjs';
import { expectedBounds, measuredLayout } from './lib/layout.mjs';
import { readmeLegend } from './lib/legend.mjs';
import { serve } from './lib/server.mjs';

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
const browserName = values.browser;
const chromium = browserName === 'chromium';
const button = (name) => `section.form [data-name="${name}"]`;

let browser;
const servers = {};
async function urlOf(bundle) {
  servers[bundle] ??= serve(bundles[bundle]);
  const { url } = await servers[bundle];
  return values.engine ? `${url}?engine=${values.engine}` : url;
}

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
async function runSequence(page, expectedButton, ways, { ax = false } = {}) {
  await page.click(button(expectedButton.name));
  for (const text of expectedButton.shows) {
    const s = await waitBox(page, text);
    assert.equal(s.boxes[0].name, expected.title, 'the box labelled by its caption');
    if (ax) await checkBoxTree(page, { text, role: 'dialog' });
    await dismiss(page, ways.next());
  }
  const s = await waitSettled(page);
  assert.equal(s.focus, expectedButton.name, 'the focus back on the clicked button');
}

function turns(ways) {
  let i = 0;
  return { next: () => ways[i++ % ways.length] };
}

const caseOf = (bundle, name, body, options) =>
  test(name, { skip: bundles[bundle] ? false : `no ${bundle} bundle` }, () => withPage(bundle, body, options));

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

  caseOf('checked', 'every sequence and the close, under run-time assertions', async (page) => {
    const ways = turns(kWays);
    for (const expectedButton of expected.buttons) await runSequence(page, expectedButton, ways);
    await page.click('section.form .close-box');
    await waitSettled(page, 'ended');
  });

  test(`the page runs the ${values.engine} build and fetches its wasm alone`,
       { skip: values.engine && bundles.program ? false : 'no engine given' }, () => withPage('program', async (page) => {
    const ran = await page.evaluate(() => ({
      engine: document.documentElement.dataset.engine,
      wasm: performance.getEntriesByType('resource').map((r) => new URL(r.name).pathname)
        .filter((p) => p.endsWith('.wasm')),
    }));
    assert.deepEqual(ran, { engine: values.engine, wasm: [`/callforms-${values.engine}.wasm`] });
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

  caseOf('program', 'the form is inert under a box, and Tab stays in the box', async (page) => {
    const [clicked, other] = expected.buttons;
    await page.click(button(clicked.name));
    await waitBox(page, clicked.shows[0]);
    // A mouse click on another button, a script's click() and a key aimed at it.
    const box = await page.$(button(other.name));
    const { x, y, width, height } = await box.boundingBox();
    await page.mouse.click(x + width / 2, y + height / 2);
    await page.$eval(button(other.name), (b) => b.click());
    await page.$eval(button(other.name), (b) => b.focus());
    assert.ok((await state(page)).focusInBox, 'the focus stays in the box');
    for (const key of ['Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab']) {
      if (key.startsWith('Shift+')) {
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
      } else {
        await page.keyboard.press(key);
      }
      const s = await state(page);
      assert.ok(s.focusInBox, `after ${key} the focus is in the box, not on ${s.focus}`);
    }
    // Still the first box and the only one; a key goes to it, and its sequence goes on.
    await page.$eval('dialog.box[open] .ok', (b) => b.focus());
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
    assert.equal(opened.response.headers()['content-security-policy'],
                 "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'");
    const measured = await measuredLayout(page, expected.buttons.map((b) => b.name));
    assert.equal(measured.lang, 'en');
    assert.equal(measured.title, expected.form);
    assert.equal(measured.caption, expected.form);
    assert.equal(measured.closeName, 'Close');
    assert.deepEqual(measured.outer, [expected.bounds[2], expected.bounds[3]]);
    const want = expectedBounds(layout, measured.textHeight);
    assert.equal(measured.fontPx, want.fontPx, 'the font height scaled from the design density to 96 ppi');
    assert.deepEqual(measured.buttons, expected.buttons.map((b) => ({
      name: b.name, caption: b.caption, bounds: want.bounds[b.name],
    })), `buttons placed for a line ${measured.textHeight} px high`);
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
    const legend = await page.evaluate(() => {
      const aside = document.querySelector('aside#legend');
      if (!aside) return null;
      return {
        insideForm: aside.closest('section.form') !== null,
        overlaps: (() => {
          const a = aside.getBoundingClientRect();
          const f = document.querySelector('section.form').getBoundingClientRect();
          return a.left < f.right && f.left < a.right && a.top < f.bottom && f.top < a.bottom;
        })(),
        text: aside.textContent,
        rows: [...aside.querySelectorAll('tr')].map((tr) =>
          [...tr.cells].map((c) => c.textContent.replace(/\s+/g, ' ').trim())),
      };
    });
    assert.ok(legend, 'an aside#legend');
    assert.equal(legend.insideForm, false);
    assert.equal(legend.overlaps, false, 'the legend outside the window');
    assert.match(legend.text, /Reading the numbers/);
    assert.deepEqual(legend.rows, readmeLegend());
  });

  caseOf('program', 'the form\'s buttons in tab order, named by their captions', async (page) => {
    if (chromium) await checkFormTree(page, expected);
    // From wherever the page put the focus, Tab round the page once and a bit.
    const order = [];
    for (let i = 0; i < 8; ++i) {
      const s = await state(page);
      if (expected.buttons.some((b) => b.name === s.focus) && !order.includes(s.focus)) order.push(s.focus);
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(order, expected.buttons.map((b) => b.name));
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

  caseOf('program', 'closing the form ends the program, and a reload starts it again', async (page) => {
    await page.click('section.form .close-box');
    const s = await waitSettled(page, 'ended');
    assert.equal(s.form, false, 'the form left the page');
    await page.reload({ waitUntil: 'load' });
    const again = await waitProgram(page, 'idle', 20000);
    assert.equal(again.form, true);
    await runSequence(page, expected.buttons[2], turns(['escape']));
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
