// The bare page as a bundle folder, made from a program bundle: its own index.html (the
// legend and all), stylesheet and icon, with only the loader swapped for the page's DOM
// script (classlib/web/page_dom.js, which the program's glue starts with), bare/bare.js and
// its data (bare_data.js, which the build writes into build/web/bench/web), so that the two
// pages differ in the program's wasm and glue.
//
//   node bench/web/bare_bundle.mjs <program bundle folder> <bare_data.js> <output folder>
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { bundle } from '../../tools/web_bundle.mjs';

// The bundle as the bench weighs it, from the one list the build makes it by.
export { bundle };

const here = path.dirname(fileURLToPath(import.meta.url));
// The program's loader and each engine's glue and wasm, which the bare page does without.
const programFile = new RegExp(`${bundle.program}(-\\w+)?\\.(js|wasm)`);
// The page's own files the bare page keeps: all but index.html and the program's.
const kept = bundle.files.filter((f) => f !== 'index.html' && !new RegExp(`^${programFile.source}$`).test(f));
// The program's loader runs as the head is parsed and adds the glue as an async script (the
// wasm compiles while the page is laid out); the bare script needs the parsed document, as
// a plain page's script does, so it is deferred.
const loader = new RegExp(`<script src="${bundle.program}\\.js"( async| defer)*></script>`);

export function makeBareBundle(program, data, output) {
  let page = readFileSync(path.join(program, 'index.html'), 'utf8');
  if ((page.match(new RegExp(loader, 'g')) ?? []).length !== 1) throw new Error(`${program}/index.html has no single loader script`);
  page = page.replace(loader, ['page_dom.js', 'bare_data.js', 'bare.js'].map((f) => `<script src="${f}" defer></script>`).join('\n'));
  // The program's page holds the legend until the window is up (forms/legend.js), and so
  // does bare.js.
  if (!/<html [^>]*>/.test(page)) throw new Error(`${program}/index.html has no html element`);
  page = page.replace(/<html /, '<html data-legend="held" ');
  if (programFile.test(page)) throw new Error(`${program}/index.html loads more of the program than the bare page swaps`);
  mkdirSync(output, { recursive: true });
  writeFileSync(path.join(output, 'index.html'), page);
  for (const file of kept) copyFileSync(path.join(program, file), path.join(output, file));
  copyFileSync(path.join(here, '..', '..', 'classlib', 'web', 'page_dom.js'), path.join(output, 'page_dom.js'));
  copyFileSync(data, path.join(output, 'bare_data.js'));
  copyFileSync(path.join(here, 'bare', 'bare.js'), path.join(output, 'bare.js'));
  return output;
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const [program, data, output] = process.argv.slice(2);
  if (!program || !data || !output) {
    process.stderr.write('usage: bare_bundle.mjs <program bundle folder> <bare_data.js> <output folder>\n');
    process.exit(2);
  }
  makeBareBundle(program, data, output);
}
