// axe-core's rules run on the page as it stands: WCAG 2.2 A and AA, and best practice.
// The engine comes from the driver's node_modules, and goes into the page by the
// driver's own evaluation, which the page's script policy does not govern.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const kTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

let engine = null;
function axeSource() {
  const modules = process.env.CALLFORMS_WEB_MODULES;
  if (!modules) throw new Error('CALLFORMS_WEB_MODULES names no node_modules folder');
  engine ??= readFileSync(createRequire(path.join(path.resolve(modules), 'package.json'))
    .resolve('axe-core/axe.min.js'), 'utf8');
  return engine;
}

// Each violation with the rule, its impact and the elements it names.
export async function checkAxe(page, where) {
  // A function built from the source, so that every driver sends it as one.
  await page.evaluate(new Function(`${axeSource()}\nwindow.axe = axe;`));
  const violations = await page.evaluate((tags) => window.axe.run(document, {
    runOnly: { type: 'tag', values: tags },
  }).then((r) => r.violations.map((v) => ({
    rule: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' ')),
  }))), kTags);
  assert.deepEqual(violations, [], `axe-core on ${where}: ${JSON.stringify(violations, null, 1)}`);
}
