// The legend beside the window, "Reading the numbers": the README's table, the row of the
// box on screen marked for the eye and as current, in the normal palette and in forced
// colours, and none under an error box.
import assert from 'node:assert/strict';

import { legendState, readmeLegend } from '../lib/legend.mjs';
import { contrastIn } from '../lib/png.mjs';
import { dismiss, eventually, kWays, waitBox, waitSettled } from '../lib/page.mjs';
import { button, turns, walkBoxes } from '../lib/sequence.mjs';
import { forcedColours } from './window.mjs';

// The rows' text, as a reader sees it, of the legend in the page and of the README's.
function rowsOf(html) {
  const rows = (root) => [...root.querySelectorAll('tr')].map((tr) =>
    [...tr.cells].map((c) => c.textContent.replace(/\s+/g, ' ').trim()));
  if (html === null) return rows(document.querySelector('aside#legend'));
  const made = document.createElement('template');
  made.innerHTML = html;
  return rows(made.content);
}

export default function legend({ expected, pageCase, variantCase, runSequence }) {
  pageCase('the legend beside the window is the README\'s table', async (page) => {
    const readme = readmeLegend();
    const want = await page.evaluate(rowsOf, readme.html);
    assert.ok(want.length > 1, 'the README\'s table has rows');
    await eventually(async () => {
      const shown = await page.evaluate(() => {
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
          heading: document.getElementById(aside.getAttribute('aria-labelledby'))?.textContent ?? null,
        };
      });
      assert.ok(shown, 'an aside#legend');
      assert.equal(shown.insideForm, false);
      const where = JSON.stringify(shown.rect);
      assert.equal(shown.overlaps, false, `the legend outside the window: ${where}`);
      assert.ok(shown.beside, `the legend beside the window where there is room: ${where}`);
      assert.ok(shown.shown, 'the legend\'s table shown once the window is up');
      assert.equal(shown.heading, readme.heading, 'the legend named by its heading');
      assert.deepEqual(await page.evaluate(rowsOf, null), want);
    });
  });

  pageCase('the legend marks the row of each box while it is open, and none after', async (page) => {
    for (const expectedButton of expected.buttons) await runSequence(page, expectedButton, turns(kWays), { marks: true });
  });

  // An error box marks no row, even where its text is a row's number: the page's event
  // for it is given the first row's number on its way to the legend.
  variantCase('throwing-button', 'no legend row is current while an error box shows', async (page) => {
    const [thrower, other, third] = expected.buttons;
    await runSequence(page, other, turns(['ok']), { marks: true });
    const row = expected.buttons[0].shows[0];
    await page.evaluate((text) => window.addEventListener('pagebox', (e) => {
      if (e.detail.error) e.detail.text = text;
    }, { capture: true }), row);
    await page.click(button(thrower.name));
    await waitBox(page, expected.click_failure, { error: true });
    // The page marks a row as it opens a box, so by now any mark would be there.
    assert.deepEqual((await legendState(page)).current, [], `no row current under the error box, not even ${row}'s`);
    await dismiss(page, 'escape');
    await waitSettled(page);
    await runSequence(page, third, turns(['ok']), { marks: true });
  });

  // The legend's current row seen in the normal palette and in forced colours: its picture
  // unlike the same row unmarked, and its text readable on the mark.
  for (const colours of ['none', 'active']) {
    pageCase(`forced colours ${colours}: the legend's current row seen`, async (page) => {
      await waitSettled(page);
      const [first] = expected.buttons;
      const row = `#legend-shows-${first.shows[0]}`;
      const plain = await (await page.$(row)).screenshot();
      await page.click(button(first.name));
      await walkBoxes(page, first.shows, {
        at: (text, s, i) => i === 0 && eventually(async () => {
          assert.deepEqual((await legendState(page)).current, [text]);
          const marked = await (await page.$(row)).screenshot();
          assert.ok(!marked.equals(plain), 'the current row unlike itself unmarked');
          const contrast = contrastIn(marked);
          assert.ok(contrast >= 4.5, `the current row's text on its mark: a contrast of ${contrast.toFixed(2)}`);
        }),
      });
    }, { chromium: true, setup: forcedColours(colours) });
  }
}
