// The window as the page draws it: its caption, close box, title, size and buttons at the
// scaled bounds; on a phone and a zoomed screen; in the system's colours and in forced
// colours; and the build the page runs.
import assert from 'node:assert/strict';

import { expectedBounds, measuredLayout } from '../lib/layout.mjs';
import { textContrast } from '../lib/contrast.mjs';
import { contrastIn } from '../lib/png.mjs';
import { dismiss, eventually, kWays, until, waitBox, waitSettled } from '../lib/page.mjs';
import { button, turns } from '../lib/sequence.mjs';
import { buildFile } from '../../../../tools/web_bundle.mjs';

// A phone and a zoomed screen, by Chromium's device emulation.
export const kScreens = [
  { name: 'a phone, 390 × 844 at scale 3, touch', ppi: 144, tap: true,
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: 'a 1280 × 720 screen at 200 % zoom', ppi: 96, tap: false,
    viewport: { width: 640, height: 360, deviceScaleFactor: 2 } },
];

// puppeteer's own call refuses the feature; Chromium's protocol takes it.
export const forcedColours = (colours) => async (page) => (await page.createCDPSession())
  .send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: colours }] });

export default function windowCases({ expected, layout, policy, engine, pageCase, variantCase, runSequence }) {
  pageCase(`the page runs the ${engine ?? 'asked'} build and fetches its wasm alone`, async (page) => {
    const ran = await page.evaluate(() => ({
      engine: document.documentElement.dataset.engine,
      // WebKit lists the preload and the loader's fetch of it apart.
      wasm: [...new Set(performance.getEntriesByType('resource').map((r) => new URL(r.name).pathname)
        .filter((p) => p.endsWith('.wasm')))],
    }));
    assert.deepEqual(ran, { engine, wasm: [`/${buildFile(engine, 'wasm')}`] });
  }, { skip: !engine && 'no engine given' });

  pageCase('the window: caption, close box, title, size, buttons at the scaled bounds', async (page, opened) => {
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

  // The window cut to the viewport, the buttons in their places by the DPI rule for the
  // screen's density, and on a touch screen big enough for a finger; the legend below;
  // every box in view.
  for (const screen of kScreens) {
    pageCase(`on ${screen.name} the whole window shows and every sequence runs`, async (page) => {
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
    }, { chromium: true, setup: (page) => page.setViewport(screen.viewport) });
  }

  // High contrast: the close boxes' X, the error icon and the focus on a close box seen
  // in the normal palette and in forced colours.
  for (const colours of ['none', 'active']) {
    variantCase('throwing-button', `forced colours ${colours}: the close box's X, the error icon and the focus seen`, async (page) => {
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
    }, { chromium: true, setup: forcedColours(colours) });
  }

  // The system colour COLOR_BTNTEXT on the buttons' face, as the browser resolves both.
  variantCase('btntext-captions', 'captions in the system colour of button text are readable', async (page) => {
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
}
