// The build's one entry to the page's text (text.mjs); each output is rewritten only when
// it changes, so that what depends on it is not made again for nothing.
//
//   node make.mjs page <index.html template> <README.md> <program> <output>
//   node make.mjs js|css <output> <input>...
//   node make.mjs glue <build's .js>          (in place, after each link)
import { readFileSync, writeFileSync } from 'node:fs';

import { minified, minifiedGlue, pageHtml } from './text.mjs';

function write(output, text) {
  let old = null;
  try {
    old = readFileSync(output, 'utf8');
  } catch {}
  if (old !== text) writeFileSync(output, text);
}

const [what, ...args] = process.argv.slice(2);
const read = (file) => readFileSync(file, 'utf8');
if (what === 'page' && args.length === 4) {
  const [template, readme, program, output] = args;
  write(output, pageHtml(read(template), read(readme), program));
} else if ((what === 'js' || what === 'css') && args.length >= 2) {
  const [output, ...inputs] = args;
  write(output, await minified(inputs.map(read), what));
} else if (what === 'glue' && args.length === 1) {
  write(args[0], await minifiedGlue(read(args[0])));
} else {
  process.stderr.write('usage: make.mjs page <template> <README.md> <program> <output>\n' +
                       '       make.mjs js|css <output> <input>...\n' +
                       '       make.mjs glue <file>\n');
  process.exit(2);
}
