// Runs one build of the wasm call-form bench (a .js with its wasm inside) in one engine
// and returns the lines it printed. node and jsc run it as a script; Chromium and Firefox
// (Debian's, through puppeteer-core) run it in a blank page, on the page's main thread.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

// The one place that knows where the browser launcher lives.
import { launchOptions, loadPuppeteer } from '../../tools/browser/launch.mjs';

export const kEngines = {
  node: { name: 'V8 (node)', run: (script, args) => runShell('node', [script, ...args]) },
  chromium: { name: 'V8 (Chromium)', run: (script, args) => runPage('chromium', script, args) },
  firefox: { name: 'SpiderMonkey (Firefox ESR)', run: (script, args) => runPage('firefox', script, args) },
  jsc: { name: 'JavaScriptCore (jsc)', run: (script, args) => runShell('jsc', [script, '--', ...args]) },
};

// A run that takes longer than this has hung.
const kDeadlineMs = 10 * 60 * 1000;

function runShell(command, args) {
  const result = spawnSync(command, args, { encoding: 'utf8', timeout: kDeadlineMs });
  if (result.error) throw new Error(`${command}: ${result.error.message}`);
  if (result.status !== 0) throw new Error(`${command} exited ${result.status}: ${result.stderr}`);
  return result.stdout.split('\n');
}

let puppeteer;

async function runPage(browserName, script, args) {
  puppeteer ??= loadPuppeteer();
  // Firefox's clock rounded to a millisecond would need batches ten times longer.
  const browser = await puppeteer.launch(launchOptions(browserName, { exactClock: true }));
  try {
    const page = await browser.newPage();
    await page.goto('about:blank');
    await page.evaluate((args) => {
      window.__bench = { lines: [], errors: [], exit: null };
      window.Module = {
        arguments: args,
        print: (line) => window.__bench.lines.push(line),
        printErr: (line) => window.__bench.errors.push(line),
        onExit: (code) => { window.__bench.exit = code; },
      };
    }, args);
    await page.addScriptTag({ content: readFileSync(script, 'utf8') });
    // The bench holds the page's thread while it runs; the check runs once it lets go.
    await page.waitForFunction(() => window.__bench.exit !== null,
                               { timeout: kDeadlineMs, polling: 1000 });
    const { lines, errors, exit } = await page.evaluate(() => window.__bench);
    if (exit !== 0) throw new Error(`${browserName} exited ${exit}: ${errors.join('\n')}`);
    return lines;
  } finally {
    await browser.close();
  }
}
