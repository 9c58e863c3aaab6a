// The browser suite: the program's page end to end in one browser, each case on a fresh
// page (lib/fixtures.mjs), each bundle served by tools/serve-web.mjs under the page's
// policy; the cases by concern in cases/.
//
//   node suite.mjs --browser chromium|firefox|webkit --expected <print_expected> --layout <printer>
//                  --bundle program=<folder> [--bundle throwing-button=<folder>]
//                  [--bundle <failure variant>=<folder>]... [--engine jspi|asyncify]
//
// --expected and --layout name the printers of the one description in tests/support (a
// .js one runs under node) or the JSON they printed. A case whose bundle is not given is
// skipped, so the suite also runs against a bare page of the same shape. --engine is the
// build the page must run, asked for with ?engine= (which only forces asyncify).
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { after, before, describe } from 'node:test';
import { parseArgs } from 'node:util';

import accessibility from './cases/accessibility.mjs';
import legend from './cases/legend.mjs';
import loading from './cases/loading.mjs';
import measuring from './cases/measuring.mjs';
import sequences from './cases/sequences.mjs';
import windowCases from './cases/window.mjs';
import { fixtures } from './lib/fixtures.mjs';

const { values } = parseArgs({
  options: {
    browser: { type: 'string', default: 'chromium' },
    expected: { type: 'string' },
    layout: { type: 'string' },
    bundle: { type: 'string', multiple: true, default: [] },
    engine: { type: 'string' },
  },
});

function readJson(source) {
  if (source.endsWith('.json')) return JSON.parse(readFileSync(source, 'utf8'));
  const [file, args] = source.endsWith('.js')
    ? [process.execPath, ['--no-experimental-fetch', source]] : [source, []];
  return JSON.parse(execFileSync(file, args, { encoding: 'utf8' }));
}

const expected = readJson(values.expected);
const bundles = Object.fromEntries(values.bundle.map((b) => {
  const at = b.indexOf('=');
  return [b.slice(0, at), b.slice(at + 1)];
}));
const fx = fixtures({ browserName: values.browser, bundles, engine: values.engine, expected });
const suite = {
  ...fx,
  expected,
  layout: readJson(values.layout),
  // The headers the page is served with, from the file that the server sends them from.
  policy: JSON.parse(readFileSync(new URL('../../../forms/web_policy.json', import.meta.url), 'utf8')).headers,
};

describe(`web page in ${values.browser}`, () => {
  before(fx.start);
  after(fx.stop);
  for (const concern of [sequences, windowCases, accessibility, legend, measuring, loading]) concern(suite);
});
