// The program's load and start as a visitor sees them when something goes wrong: its
// wasm spoilt or held on its way, its loader blocked, scripts off, the page opened from
// a file, and each start failure's one error box.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { checkBoxTree } from '../lib/accessibility.mjs';
import { dismiss, kWays, state, until, waitBox, waitProgram, waitSettled } from '../lib/page.mjs';
import { programFile } from '../../../../tools/web_bundle.mjs';

// The wasm the page fetches, whichever build the loader picks.
const kWasm = /\.wasm$/;
// What a browser logs of a load that fails.
export const kLoadNoise = [/Failed to load resource/, /ERR_/, /preload/i, /NetworkError/, /wasm/];

// The wasm spoilt on its way: the page says why. The cut is made in an unencoded answer:
// now and then Firefox hands on a compressed answer cut off mid-way as whole (it is
// lenient with the length of encoded answers), and the page then finds the file damaged
// ("function body length too big"), not cut off.
const kLoadFaults = [
  { fault: 'missing', label: 'missing (404)', says: 'could not be loaded: the server answered 404' },
  { fault: 'abort', label: 'cut off', says: 'stopped arriving', plain: true },
  { fault: 'corrupt', label: 'corrupt', says: 'is damaged' },
];

// The wasm held half-way, as a browser gets it from the project's server (compressed, so
// with no total known), and from a server that compresses nothing (with its total).
const kHolds = [
  { served: 'compressed, as the project\'s server sends it', plain: false },
  { served: 'unencoded', plain: true },
];

export default function loading({ expected, chromium, bundles, pageCase, variantCase, faultCase, withPage }) {
  for (const { fault, label, says, plain = false } of kLoadFaults) {
    faultCase(`a ${label} wasm: the page says what failed and what to do`, { pattern: kWasm, fault, plain }, async (page, opened) => {
      const s = await waitProgram(page, 'failed');
      assert.ok(opened.proxy.spoilt(), 'the page fetched no wasm');
      assert.ok((s.notice?.text ?? '').includes(`${opened.proxy.spoilt()} ${says}`), `the notice: ${s.notice?.text}`);
      assert.equal(s.form, false);
      assert.deepEqual(s.boxes, []);
      await until(page, 'the legend shown beside the failure', (st) => st.legend);
    }, { expectStart: false, allowed: kLoadNoise, waitUntil: 'domcontentloaded' });
  }

  for (const { served, plain } of kHolds) {
    faultCase(`a held wasm, ${served}: the page says it is loading, with its bytes so far, then runs`,
              { pattern: kWasm, fault: 'hold', plain }, async (page, opened) => {
      const held = await until(page, 'the loading notice with the bytes so far',
                               (s) => /Loading the program… \d+ KB/.test(s.notice?.text ?? ''));
      const { proxy } = opened;
      if (plain) {
        assert.equal(proxy.encoding(), null, 'the wasm sent unencoded');
        assert.match(held.notice.text, /\d+ KB of \d+ KB/, 'the bytes so far of the whole');
      } else {
        assert.ok(['br', 'gzip'].includes(proxy.encoding()), `the wasm sent compressed, as the browser asked: ${proxy.encoding()}`);
        assert.doesNotMatch(held.notice.text, / of /, 'no total, which the browser does not know');
      }
      assert.equal(held.program, 'starting');
      assert.equal(held.form, false);
      // The legend waits for the window only a moment: it shows while the wasm is held.
      const legend = await until(page, 'the legend shown while the wasm is held', (st) => st.legend);
      assert.equal(legend.program, 'starting');
      proxy.release();
      const s = await waitProgram(page, 'idle', 20000);
      assert.equal(s.form, true);
      assert.equal(s.notice, null, 'the notice gone once the program runs');
    }, { expectStart: false, waitUntil: 'domcontentloaded' });
  }

  pageCase('a blocked loader: the page says so after a while', async (page) => {
    const s = await until(page, 'the stalled notice', (st) => /loader has not started/.test(st.notice?.text ?? ''));
    assert.equal(s.program, 'starting');
  }, {
    chromium: true, expectStart: false, allowed: kLoadNoise,
    setup: async (page) => {
      await page.setRequestInterception(true);
      page.on('request', (r) => (r.url().endsWith(`/${programFile('js')}`) ? r.abort('blockedbyclient') : r.continue()));
      // The notice waits some seconds for a slow network; the test speeds the page's clock.
      const cdp = await page.createCDPSession();
      await cdp.send('Animation.enable');
      await cdp.send('Animation.setPlaybackRate', { playbackRate: 50 });
    },
  });

  pageCase('without scripts the page says that it needs them', async (page) => {
    const s = await state(page);
    assert.match(s.noscript ?? '', /allow JavaScript for this site/);
    assert.equal(s.notice, null, 'no loading notice that would never end');
  }, { chromium: true, expectStart: false, scripts: false, setup: (page) => page.setJavaScriptEnabled(false) });

  // A page from a file runs no recorder (it has no proxy), so only the notice is checked.
  test('opened from a file, the page says to serve the folder', { skip: bundles.program ? false : 'no program bundle' }, () =>
    withPage(pathToFileURL(path.join(bundles.program, 'index.html')).href, async (page) => {
      const s = await waitProgram(page, 'failed');
      assert.match(s.notice.text, /web server .* README\.txt says/);
      assert.match(s.notice.text, /make run-web/);
    }, { expectStart: false, allowed: [/./], clean: false }));

  for (const failure of (expected.start_failures ?? [])) {
    const matches = (t) => t !== null && (failure.whole_text ? t === failure.text : t.startsWith(failure.text));
    variantCase(failure.variant, `start failure ${failure.variant}: one error box, no form, then ended`, async (page) => {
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
}
