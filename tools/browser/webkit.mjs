// WebKitGTK, Safari's engine, for the browser suite: Debian's MiniBrowser under its own
// Xvfb, driven by WebKitWebDriver through selenium-webdriver. WebDriver classic has one
// window per session, so a "context" here is the one window on a fresh document, and the
// page offers the part of puppeteer's Page that the suite uses. What WebDriver classic
// cannot do throws: it reports none of the page's events (console, errors, requests),
// runs no script before the page's own, and gives no navigation's response.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

import { browser } from './browsers.mjs';

function freePort() {
  return new Promise((resolve, reject) => {
    const s = createServer().listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
    s.on('error', reject);
  });
}

// Xvfb picks a free display itself and writes its number to the given descriptor.
function startXvfb() {
  const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'],
                      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    let text = '';
    child.stdio[3].on('data', (d) => {
      text += d;
      if (text.includes('\n')) resolve({ display: `:${text.trim()}`, child });
    });
    child.on('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
  });
}

async function until(what, check, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await check().catch(() => null);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`waited ${timeout} ms for ${what}`);
    await new Promise((r) => setTimeout(r, 25));
  }
}

const cannot = (what) => () => { throw new Error(`WebKitWebDriver cannot ${what}`); };

function webkitPage(driver, webdriver) {
  const { By, Key, Origin } = webdriver;
  const keys = { Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, Shift: Key.SHIFT };
  const run = (fn, ...args) => driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
  const element = (selector) => driver.findElement(By.css(selector));
  const settle = async (waitUntil) => {
    await until('the document', async () => (await run(() => document.readyState)) !== 'loading');
    if (waitUntil === 'load') await until('the load event', async () => (await run(() => document.readyState)) === 'complete');
  };
  const page = {
    on: cannot('report the page\'s console, errors or requests'),
    evaluateOnNewDocument: cannot('run a script before the page\'s own'),
    evaluate: (fn, ...args) => run(fn, ...args),
    $eval: async (selector, fn) => driver.executeScript(`return (${fn})(arguments[0])`, await element(selector)),
    $: async (selector) => {
      const e = await element(selector);
      return {
        boundingBox: () => driver.executeScript(
          'const r = arguments[0].getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height };', e),
        screenshot: async () => Buffer.from(await e.takeScreenshot(), 'base64'),
      };
    },
    async goto(url, { waitUntil = 'load' } = {}) {
      await driver.get(url);
      await settle(waitUntil);
      return { headers: cannot('read the navigation\'s headers'), status: cannot('read the navigation\'s status') };
    },
    async reload({ waitUntil = 'load' } = {}) {
      await driver.navigate().refresh();
      await settle(waitUntil);
    },
    async click(selector, { count = 1 } = {}) {
      const e = await element(selector);
      const actions = driver.actions();
      await (count === 2 ? actions.doubleClick(e) : actions.click(e)).perform();
    },
    mouse: {
      click: (x, y) => driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).click().perform(),
    },
    keyboard: {
      press: (key) => driver.actions().keyDown(keys[key]).keyUp(keys[key]).perform(),
      down: (key) => driver.actions().keyDown(keys[key]).perform(),
      up: (key) => driver.actions().keyUp(keys[key]).perform(),
    },
  };
  return page;
}

export async function launchWebKit(modules, { width, height }) {
  const webdriver = modules('selenium-webdriver');
  const xvfb = await startXvfb();
  const port = await freePort();
  const webkit = browser('webkit');
  const driverProcess = spawn(webkit.driver, [`--port=${port}`], {
    stdio: 'ignore',
    // Element screenshots come out blank with compositing on.
    env: { ...process.env, DISPLAY: xvfb.display, WEBKIT_DISABLE_COMPOSITING_MODE: '1' },
  });
  const stop = () => { driverProcess.kill(); xvfb.child.kill(); };
  try {
    const server = `http://127.0.0.1:${port}`;
    await until('WebKitWebDriver', async () => (await fetch(`${server}/status`)).ok);
    const capabilities = new webdriver.Capabilities({
      browserName: 'MiniBrowser',
      // A script run while the page is still loading waits for good under the eager
      // strategy: each navigation waits for the load event.
      pageLoadStrategy: 'normal',
      'webkitgtk:browserOptions': { binary: webkit.path, args: webkit.drivenArgs },
    });
    const driver = await new webdriver.Builder().usingServer(server).withCapabilities(capabilities).build();
    await driver.manage().window().setRect({ x: 0, y: 0, width, height });
    return {
      reportsPageEvents: false,
      version: async () => `WebKitGTK ${(await driver.getCapabilities()).get('browserVersion')}`,
      createBrowserContext: async () => ({
        newPage: async () => webkitPage(driver, webdriver),
        close: () => driver.get('about:blank'),
      }),
      close: async () => {
        try {
          await driver.quit();
        } finally {
          stop();
        }
      },
    };
  } catch (e) {
    stop();
    throw e;
  }
}
