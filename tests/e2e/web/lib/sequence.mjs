// A click's sequence of boxes, walked as a user does: the one walk every case takes.
import assert from 'node:assert/strict';

import { checkBoxTree } from './accessibility.mjs';
import { legendState } from './legend.mjs';
import { dismiss, eventually, state, waitBox, waitSettled } from './page.mjs';

export const button = (name) => `section.form [data-name="${name}"]`;

// The ways to dismiss a box, taken in turn.
export function turns(ways) {
  let i = 0;
  return { next: () => ways[i++ % ways.length] };
}

// Each box of shows in turn, from the one on screen: waited for (with the focus on its
// OK, but for the first if a later click may have moved it), at(text, state, index) run
// on it, then dismissed the next way of ways, or tapped. Ends once the loop waits again.
export async function walkBoxes(page, shows, { ways = turns(['ok']), at = null, tap = false, firstFocused = true } = {}) {
  for (const [i, text] of shows.entries()) {
    const s = await waitBox(page, text, { focused: i > 0 || firstFocused });
    if (at) await at(text, s, i);
    await (tap ? page.tap('dialog.box[open] .ok') : dismiss(page, ways.next()));
  }
  return waitSettled(page);
}

// The legend's row of box text alone current, and marked for the eye. Without before,
// where the legend may change meanwhile, nothing is said of its rows' places.
export async function checkMark(page, text, before = null) {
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

export const noneCurrent = (page, when) => eventually(async () => {
  assert.deepEqual((await legendState(page)).current, [], `no row current ${when}`);
});

// One click's whole sequence: each box in turn, labelled by the program's title, in view
// and a line of text high; then no box is left, the clicked button has the focus and the
// view is where it was. With ax, each box's accessibility tree; with marks, the legend's
// row of each box is the one current row while it is open, with no row moved and nothing
// scrolled, and none is current after.
export async function runSequence(page, title, expectedButton, ways, { ax = false, tap = false, marks = false } = {}) {
  const before = (await state(page)).viewport;
  const legend = marks ? await legendState(page) : null;
  await (tap ? page.tap(button(expectedButton.name)) : page.click(button(expectedButton.name)));
  const s = await walkBoxes(page, expectedButton.shows, {
    ways, tap,
    at: async (text, shown) => {
      assert.equal(shown.boxes[0].name, title, 'the box labelled by its caption');
      const { rect } = shown.boxes[0];
      assert.ok(rect.left >= 0 && rect.top >= 0 && rect.right <= shown.viewport.width && rect.bottom <= shown.viewport.height,
                `the box in view: ${JSON.stringify(rect)} in ${JSON.stringify(shown.viewport)}`);
      assert.ok(rect.height < 240, `the box as tall as a line of text needs, not ${rect.height} px`);
      if (ax) await checkBoxTree(page, { text, role: 'dialog' });
      if (marks) await checkMark(page, text, legend);
    },
  });
  assert.equal(s.focus, expectedButton.name, 'the focus back on the clicked button');
  assert.deepEqual([s.viewport.scrollX, s.viewport.scrollY], [before.scrollX, before.scrollY], 'the view back where it was');
  if (marks) await noneCurrent(page, 'once the sequence is over');
}
