// The program's sequences as a user runs them: by mouse and key, with clicks that come
// while a box is open or twice at once, and the form closed and started again.
import assert from 'node:assert/strict';

import { checkBoxTree } from '../lib/accessibility.mjs';
import { dismiss, kWays, state, until, waitBox, waitProgram, waitSettled } from '../lib/page.mjs';
import { button, turns, walkBoxes } from '../lib/sequence.mjs';

export default function sequences({ expected, chromium, pageCase, variantCase, runSequence }) {
  for (const way of kWays) {
    pageCase(`every sequence, each box dismissed by ${way}`, async (page) => {
      // The accessibility tree of every box, once, in the browser that has it.
      const ax = chromium && way === 'ok';
      for (const expectedButton of expected.buttons) await runSequence(page, expectedButton, turns([way]), { ax });
    });
  }

  variantCase('checked', 'every sequence and the close, under run-time assertions', async (page) => {
    const ways = turns(kWays);
    for (const expectedButton of expected.buttons) await runSequence(page, expectedButton, ways);
    await page.click('section.form .close-box');
    await waitSettled(page, 'ended');
  });

  pageCase('Enter and Escape dismiss a box after a click on its backdrop', async (page) => {
    const [, expectedButton] = expected.buttons;
    await page.click(button(expectedButton.name));
    const [first, second, ...rest] = expectedButton.shows;
    for (const [text, key] of [[first, 'Enter'], [second, 'Escape']]) {
      await waitBox(page, text);
      await page.mouse.click(5, 5);  // the backdrop
      await until(page, 'the focus to stay in the box', (s) => s.boxes.length === 1 && s.focusInBox);
      await page.keyboard.press(key);
    }
    await walkBoxes(page, rest);
  });

  pageCase('the form is inert under a box, and Tab stays on its OK', async (page) => {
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
    const s = await walkBoxes(page, clicked.shows.slice(1));
    assert.equal(s.focus, clicked.name);
    // Nothing was queued either: the next click's boxes come first.
    await runSequence(page, expected.buttons[2], turns(['ok']));
  });

  pageCase('a fast double click runs one sequence', async (page) => {
    const [, second, third] = expected.buttons;
    // The second click may land on the first box's backdrop, which takes the focus.
    await page.click(button(third.name), { count: 2 });
    await walkBoxes(page, third.shows, { firstFocused: false });
    await page.$eval(button(second.name), (b) => { b.click(); b.click(); });
    await walkBoxes(page, second.shows, { ways: turns(['enter']) });
    // No second click was kept for later: the next click's boxes come first.
    await runSequence(page, expected.buttons[0], turns(['escape']));
  });

  pageCase('closing the form ends the program, the page says so, and its button starts it again', async (page) => {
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

  variantCase('throwing-button', 'a click that throws shows its box, and the form goes on', async (page) => {
    const [thrower, other] = expected.buttons;
    await page.click(button(thrower.name));
    await waitBox(page, expected.click_failure, { error: true });
    if (chromium) await checkBoxTree(page, { text: expected.click_failure, role: 'alertdialog' });
    await dismiss(page, 'escape');
    const s = await waitSettled(page);
    assert.equal(s.form, true);
    await runSequence(page, other, turns(kWays));
  });
}
