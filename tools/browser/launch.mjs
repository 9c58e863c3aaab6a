// Launching Debian's browsers (browsers.json) for the browser suite and the web bench: Chromium and
// Firefox ESR through puppeteer-core, which brings none of its own, and WebKitGTK through
// selenium-webdriver (webkit.mjs). The packages come from a node_modules folder installed
// from this folder's lock file, named by CALLFORMS_WEB_MODULES.
import { createRequire } from 'node:module';
import path from 'node:path';

import { browser, chromiumArgs } from './browsers.mjs';
import { launchWebKit } from './webkit.mjs';

function modules(folder = process.env.CALLFORMS_WEB_MODULES) {
  if (!folder) throw new Error('CALLFORMS_WEB_MODULES names no node_modules folder');
  return createRequire(path.join(path.resolve(folder), 'package.json'));
}

export const loadPuppeteer = (folder) => modules(folder)('puppeteer-core');

// Room for the window and the legend beside it.
const viewport = { width: 1400, height: 900 };

// exactClock: Firefox rounds performance.now() and the events' time stamps to a
// millisecond, which guards pages against timing attacks; a bench measuring the engine
// turns it off.
export function launchOptions(name, { exactClock = false } = {}) {
  if (name === 'chromium') {
    return { browser: 'chrome', executablePath: browser(name).path, headless: true, args: chromiumArgs(),
             defaultViewport: viewport };
  }
  if (name === 'firefox') {
    return { browser: 'firefox', executablePath: browser(name).path,
             headless: true, defaultViewport: viewport,
             ...(exactClock && { extraPrefsFirefox: { 'privacy.reduceTimerPrecision': false } }) };
  }
  throw new Error(`unknown browser ${name}`);
}

export async function launch(name) {
  if (name === 'webkit') return launchWebKit(modules(), viewport);
  return loadPuppeteer().launch(launchOptions(name));
}
