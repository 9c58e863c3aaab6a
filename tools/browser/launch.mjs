// Launching Debian's browsers for the browser suite and the web bench: Chromium and
// Firefox ESR through puppeteer-core, which brings none of its own, and WebKitGTK through
// selenium-webdriver (webkit.mjs). The packages come from a node_modules folder installed
// from this folder's lock file, named by CALLFORMS_WEB_MODULES.
import { createRequire } from 'node:module';
import path from 'node:path';

import { launchWebKit } from './webkit.mjs';

function modules(folder = process.env.CALLFORMS_WEB_MODULES) {
  if (!folder) throw new Error('CALLFORMS_WEB_MODULES names no node_modules folder');
  return createRequire(path.join(path.resolve(folder), 'package.json'));
}

export const loadPuppeteer = (folder) => modules(folder)('puppeteer-core');

// Room for the window and the legend beside it.
const viewport = { width: 1400, height: 900 };

const chromiumArgs = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync'];

// exactClock: Firefox rounds performance.now() and the events' time stamps to a
// millisecond, which guards pages against timing attacks; a bench measuring the engine
// turns it off.
export function launchOptions(name, { exactClock = false } = {}) {
  if (name === 'chromium') {
    const args = [...chromiumArgs];
    // Chromium's sandbox refuses to run as root; anywhere else it stays on.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return { browser: 'chrome', executablePath: process.env.CALLFORMS_CHROMIUM ?? '/usr/bin/chromium',
             headless: true, args, defaultViewport: viewport };
  }
  if (name === 'firefox') {
    return { browser: 'firefox', executablePath: process.env.CALLFORMS_FIREFOX ?? '/usr/bin/firefox-esr',
             headless: true, defaultViewport: viewport,
             ...(exactClock && { extraPrefsFirefox: { 'privacy.reduceTimerPrecision': false } }) };
  }
  throw new Error(`unknown browser ${name}`);
}

export async function launch(name) {
  if (name === 'webkit') return launchWebKit(modules(), viewport);
  return loadPuppeteer().launch(launchOptions(name));
}
