// The page's text as the build makes it, with the field's own tools from this folder's
// lock file: the README's "Reading the numbers" through markdown-it (CommonMark, with
// tables) into the page's legend, and the loader, each build's glue and the stylesheet
// through esbuild's minifier. CALLFORMS_PAGE_MODULES names the node_modules folder they are installed in.
import { createRequire } from 'node:module';
import path from 'node:path';

function modules(folder = process.env.CALLFORMS_PAGE_MODULES) {
  if (!folder) throw new Error('CALLFORMS_PAGE_MODULES names no node_modules folder');
  return createRequire(path.join(path.resolve(folder), 'package.json'));
}

export const kLegendHeading = 'Reading the numbers';

// The README's legend section as HTML, its heading the page's landmark label.
export function legendHtml(readme) {
  const MarkdownIt = modules()('markdown-it');
  const md = new MarkdownIt('commonmark').enable('table');
  const tokens = md.parse(readme, {});
  const isSection = (t) => t.type === 'heading_open' && t.tag === 'h2';
  const start = tokens.findIndex((t, i) => isSection(t) && tokens[i + 1].content === kLegendHeading);
  if (start === -1) throw new Error(`the README has no "## ${kLegendHeading}" section for the page's legend`);
  let end = tokens.findIndex((t, i) => i > start && t.type === 'heading_open' && ['h1', 'h2'].includes(t.tag));
  if (end === -1) end = tokens.length;
  const section = tokens.slice(start, end);
  if (!section.some((t) => t.type === 'table_open')) {
    throw new Error(`the README's "${kLegendHeading}" section has no table`);
  }
  section[0].attrSet('id', 'legend-title');
  markRows(section);
  return md.renderer.render(section, md.options, {});
}

// Each body row whose first cell is a number gets the id legend-shows-<number>, so that
// the page finds the row of the box on screen without reading the table.
function markRows(tokens) {
  let inBody = false;
  tokens.forEach((t, i) => {
    if (t.type === 'tbody_open' || t.type === 'tbody_close') inBody = t.type === 'tbody_open';
    if (!inBody || t.type !== 'tr_open') return;
    const cell = tokens[i + 2];
    const number = cell?.type === 'inline' ? cell.content.trim() : '';
    if (/^\d+$/.test(number)) t.attrSet('id', `legend-shows-${number}`);
  });
}

// The page: the template with its legend and the program's name filled in.
export function pageHtml(template, readme, program) {
  for (const mark of ['@LEGEND@', '@PROGRAM@']) {
    if (!template.includes(mark)) throw new Error(`the page's template has no ${mark}`);
  }
  return template.replaceAll('@PROGRAM@', program).replace('@LEGEND@', () => legendHtml(readme).trimEnd());
}

// Sources of one kind ('js' or 'css'), joined in order and minified. The loader keeps to
// what every browser parses, as it runs before anything knows which engine it is in.
export async function minified(sources, loader) {
  const { transform } = modules()('esbuild');
  const options = { loader, minify: true, target: loader === 'js' ? 'es5' : undefined };
  const { code } = await transform(sources.join('\n'), options);
  return code;
}

// A build's glue (emscripten's, with the page's scripts in it) minified whole. Its names
// are made local to one function, so that the minifier may shorten them; the page reads
// none of them. The first line asks V8 to compile every function as the file streams in
// rather than on its first call, as all of them run at the start.
export const kEagerCompileHint = '//# allFunctionsCalledOnLoad';

export async function minifiedGlue(glue) {
  const { transform } = modules()('esbuild');
  const { code } = await transform(`(function () {\n${glue}\n})();\n`,
                                   { loader: 'js', minify: true, target: 'es2017' });
  return `${kEagerCompileHint}\n${code}`;
}
