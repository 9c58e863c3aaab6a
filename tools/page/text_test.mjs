// The page's text as the build makes it (text.mjs): the legend from Markdown that CMake's
// lists once mangled, and minified scripts and styles that must still mean the same.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import vm from 'node:vm';

import { kEagerCompileHint, legendHtml, minified, minifiedGlue, pageHtml } from './text.mjs';

const table = '| Number | The call |\n|---|---|\n| 1 | `ShowResult(Identity(1));` |\n';
const readme = (legend) => `# x\n\nbefore\n\n## Reading the numbers\n\n${legend}\n${table}\n## Next\n\nafter\n`;

describe('the legend', () => {
  // <Markdown in the section> -> <what its HTML must hold>
  const cases = [
    ['A [note\nacross two lines]', '<p>A [note\nacross two lines]</p>'],
    ['one; two', '<p>one; two</p>'],
    ['**bold** and `a < b & c`', '<p><strong>bold</strong> and <code>a &lt; b &amp; c</code></p>'],
    ['', '<td><code>ShowResult(Identity(1));</code></td>'],
  ];
  for (const [markdown, html] of cases) {
    test(JSON.stringify(markdown), () => assert.ok(legendHtml(readme(markdown)).includes(html), legendHtml(readme(markdown))));
  }

  test('is the section alone, under the heading the page names it by', () => {
    const html = legendHtml(readme('text'));
    assert.match(html, /^<h2 id="legend-title">Reading the numbers<\/h2>\n/);
    assert.doesNotMatch(html, /before|Next|after/);
  });

  test('names each body row by the number in its first cell', () => {
    const rows = '| 12 | twelve |\n| - | none |\n| 3 x | not a number |\n';
    const html = legendHtml(`## Reading the numbers\n\n${table}${rows}`);
    assert.match(html, /<tr id="legend-shows-1">\n<td>1<\/td>/);
    assert.match(html, /<tr id="legend-shows-12">\n<td>12<\/td>/);
    assert.equal(html.match(/<tr id=/g).length, 2, html);
    assert.match(html, /<thead>\n<tr>\n/);
  });

  test('is refused without its section or its table', () => {
    assert.throws(() => legendHtml('# x\n\n## Other\n\n' + table), /no "## Reading the numbers" section/);
    assert.throws(() => legendHtml('## Reading the numbers\n\nno table\n'), /has no table/);
  });
});

test('the page takes the legend and the program name', () => {
  const page = pageHtml('<title>@PROGRAM@</title><script src="@PROGRAM@.js"></script>\n@LEGEND@\n', readme('x'), 'demo');
  assert.match(page, /^<title>demo<\/title><script src="demo.js"><\/script>\n<h2 id="legend-title">/);
  assert.ok(page.includes('<td>1</td>'));
  assert.throws(() => pageHtml('@PROGRAM@ only', readme('x'), 'demo'), /no @LEGEND@/);
});

describe('minified', () => {
  test('a script means what it did', async () => {
    const source = ['var a = [\n  1, 2\n];', '// a comment\nvar url = "http://x/*y*/"; /* another */'];
    const code = await minified(source, 'js');
    const context = {};
    vm.runInNewContext(code, context);
    assert.deepEqual([...context.a], [1, 2]);
    assert.equal(context.url, 'http://x/*y*/');
    assert.doesNotMatch(code, /comment|another/);
  });

  test('a glue runs as it did, its names local, under the hint on its first line', async () => {
    const glue = 'var longName = 2;\nfunction twice(x) { return x * longName; }\nseen.push(twice(21));';
    const code = await minifiedGlue(glue);
    assert.equal(code.split('\n')[0], kEagerCompileHint);
    const context = { seen: [] };
    vm.runInNewContext(code, context);
    assert.deepEqual([...context.seen], [42]);
    assert.equal(context.longName, undefined, 'no global left behind');
    assert.doesNotMatch(code, /longName|twice/);
  });

  test('a stylesheet keeps its rules and loses its comments', async () => {
    const code = await minified(['/* one */\na::before {\n  content: "/* kept */";\n}\n', 'b { color: red; }'], 'css');
    assert.equal(code.trim(), 'a:before{content:"/* kept */"}b{color:red}');
  });
});
