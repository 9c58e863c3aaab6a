// What assistive technology finds: axe-core's rules on the window, a box and an error
// box, and the form's buttons in Tab order, named by their captions.
import assert from 'node:assert/strict';

import { checkFormTree } from '../lib/accessibility.mjs';
import { checkAxe } from '../lib/axe.mjs';
import { dismiss, state, until, waitBox, waitSettled } from '../lib/page.mjs';
import { button, walkBoxes } from '../lib/sequence.mjs';

export default function accessibility({ expected, chromium, pageCase, variantCase }) {
  pageCase('axe-core finds nothing on the window or a box', async (page) => {
    await waitSettled(page);
    await checkAxe(page, 'the window');
    const [first] = expected.buttons;
    await page.click(button(first.name));
    await walkBoxes(page, first.shows, { at: (text, s, i) => i === 0 && checkAxe(page, 'a box') });
  });

  variantCase('throwing-button', 'axe-core finds nothing on an error box', async (page) => {
    await waitSettled(page);
    await page.click(button(expected.buttons[0].name));
    await waitBox(page, expected.click_failure, { error: true });
    await checkAxe(page, 'an error box');
    await dismiss(page, 'ok');
    await waitSettled(page);
  });

  pageCase('the form\'s buttons in tab order, named by their captions', async (page) => {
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
}
