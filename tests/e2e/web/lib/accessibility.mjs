// The accessibility tree as Chromium gives it to assistive technology (it needs CDP, which
// Firefox lacks over WebDriver BiDi). Chromium updates the tree after the DOM, so each
// check reads it again until it holds.
import assert from 'node:assert/strict';

import { eventually } from './page.mjs';

function* walk(node) {
  if (!node) return;
  yield node;
  for (const child of node.children ?? []) yield* walk(child);
}

const brief = (node) => [...walk(node)].map((n) => `${n.role}:${JSON.stringify(n.name ?? '')}`).join(' ');

// One modal box of the role, named "callforms", described by and holding its text, with
// its OK and close buttons; nothing of the form beside it.
export const checkBoxTree = (page, expected) => eventually(() => boxTreeHolds(page, expected));

async function boxTreeHolds(page, { text, role, prefix = false }) {
  const tree = await page.accessibility.snapshot();
  const all = [...walk(tree)];
  const boxes = all.filter((n) => n.role === 'dialog' || n.role === 'alertdialog');
  assert.equal(boxes.length, 1, `one box in the tree: ${brief(tree)}`);
  const [box] = boxes;
  const shown = brief(box);
  assert.equal(box.role, role, shown);
  assert.equal(box.name, 'callforms', shown);
  assert.equal(box.modal, true, `a modal box: ${shown}`);
  const inside = [...walk(box)];
  if (text !== '') {
    const same = (name) => (prefix ? name?.startsWith(text) : name === text);
    assert.ok(inside.some((n) => n !== box && same(n.name)), `the text ${JSON.stringify(text)} in ${shown}`);
    assert.ok(same(box.description), `described by its text: ${JSON.stringify(box.description)}`);
  }
  const buttons = inside.filter((n) => n.role === 'button').map((n) => n.name);
  assert.deepEqual(buttons.sort(), ['Close', 'OK'], shown);
  const outside = all.filter((n) => n.role === 'button' && !inside.includes(n));
  assert.deepEqual(outside, [], 'the form out of the tree while a box is up');
}

// The form a region named by its caption, its close box, then its buttons named by their
// captions in tab order.
export const checkFormTree = (page, expected) => eventually(() => formTreeHolds(page, expected));

async function formTreeHolds(page, expected) {
  const tree = await page.accessibility.snapshot();
  // The region, not the document, which takes the form's caption as its title.
  const form = [...walk(tree)].find((n) => n.name === expected.form && n.role === 'region');
  assert.ok(form, `the form named ${expected.form}: ${brief(tree)}`);
  const buttons = [...walk(form)].filter((n) => n.role === 'button').map((n) => n.name);
  assert.deepEqual(buttons, ['Close', ...expected.buttons.map((b) => b.caption)], brief(form));
}
