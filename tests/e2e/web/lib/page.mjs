// One page of a bundle in a fresh browser context, and what the suite reads and does on
// it. Every wait has a deadline; a missed one reports what the page showed instead.
import assert from 'node:assert/strict';

import { recorded, recordingProxy } from './recorder.mjs';

export const kStartDeadline = 20000;  // compiling the wasm on a busy 2-core machine
export const kStepDeadline = 5000;

// What the page shows, in one object, for waits and for failure messages.
function pageState() {
  const describe = (e) => {
    if (!e || e === document.body) return 'body';
    return e.dataset?.name ?? [e.tagName.toLowerCase(), ...e.classList].join('.');
  };
  const notice = document.getElementById('notice');
  const rect = (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, height: r.height };
  };
  return {
    program: document.documentElement.dataset.program ?? null,
    form: document.querySelector('section.form') !== null,
    boxes: [...document.querySelectorAll('dialog')].map((d) => ({
      open: d.open,
      error: d.classList.contains('error'),
      text: d.querySelector('.text')?.textContent ?? null,
      name: document.getElementById(d.getAttribute('aria-labelledby'))?.textContent ?? null,
      rect: rect(d),
    })),
    notice: notice && notice.getClientRects().length > 0
      ? { kind: notice.className, text: notice.innerText.replace(/\s+/g, ' ').trim(),
          restart: notice.querySelector('button.restart')?.textContent ?? null }
      : null,
    legend: document.querySelector('#legend table')?.checkVisibility() ?? null,
    viewport: { width: innerWidth, height: innerHeight, scrollX, scrollY },
    noscript: [...document.querySelectorAll('noscript')].map((n) => n.innerText).join(' ').replace(/\s+/g, ' ').trim() || null,
    focus: describe(document.activeElement),
    focusInBox: document.activeElement?.closest('dialog.box[open]') !== null,
    focusOnOk: document.activeElement?.matches('dialog.box[open] .ok') ?? false,
  };
}

export async function state(page) {
  return page.evaluate(pageState);
}

// Runs check until it passes or the deadline does: what appears on screen may reach the
// DOM, the layout or the accessibility tree a little later. Only a failed assertion is
// tried again, and the last one is what a missed deadline reports.
export async function eventually(check, timeout = kStepDeadline) {
  const deadline = Date.now() + timeout;
  for (;;) {
    try {
      return await check();
    } catch (e) {
      if (!(e instanceof assert.AssertionError)) throw e;
      if (Date.now() > deadline) {
        e.message = `still after ${timeout} ms: ${e.message}`;
        throw e;
      }
    }
    await new Promise((r) => setTimeout(r, 15));
  }
}

// Polls the page's state until check(state) holds.
export function until(page, what, check, timeout = kStepDeadline) {
  return eventually(async () => {
    let last = null;
    try {
      last = await state(page);
    } catch (e) {
      // A navigation (the page's own reload) leaves nothing to read until it is done.
      if (!/context|navigat|detached|destroyed/i.test(e.message)) throw e;
    }
    assert.ok(last && check(last), `waited for ${what}; the page shows ${JSON.stringify(last)}`);
    return last;
  }, timeout);
}

export const waitProgram = (page, program, timeout) =>
  until(page, `data-program=${program}`, (s) => s.program === program, timeout);

// Exactly one box, open, showing text (an error box if error), with the focus on its OK
// unless a click that came after it opened may have moved it.
export async function waitBox(page, text, { error = false, focused = true } = {}) {
  const matches = typeof text === 'function' ? text : (t) => t === text;
  return until(page, `one ${error ? 'error ' : ''}box ${typeof text === 'string' ? JSON.stringify(text) : ''}`,
               (s) => s.boxes.length === 1 && s.boxes[0].open && s.boxes[0].error === error &&
                      matches(s.boxes[0].text) && (s.focusOnOk || !focused));
}

// The loop waiting again, and nothing on screen but the form (or nothing at all).
export async function waitSettled(page, program = 'idle') {
  const s = await waitProgram(page, program);
  assert.deepEqual(s.boxes, [], 'no box once the loop waits again');
  return s;
}

export const kWays = ['ok', 'enter', 'escape', 'close'];

export async function dismiss(page, way) {
  switch (way) {
    case 'ok': return page.click('dialog.box[open] .ok');
    case 'enter': return page.keyboard.press('Enter');
    case 'escape': return page.keyboard.press('Escape');
    case 'close': return page.click('dialog.box[open] .close-box');
    default: throw new Error(`no way ${way}`);
  }
}

// A fresh context and page, with everything the policy and the console say recorded.
// setup(page) runs before the page is opened (emulation, media); allowed lists the
// console messages a case expects, such as a failed load's. A page served over HTTP runs
// the recorder (recorder.mjs) in every engine; where the driver reports the page's events
// itself, they come in too, with the browser's own messages. With scripts false (a case
// that turns them off) the recorder cannot run, and only the driver's reports count.
// fault spoils files on their way (faults.mjs), through the same proxy.
export async function openPage(browser, url, { expectStart = true, setup = null, allowed = [], waitUntil = 'load',
                                               scripts = true, fault = null } = {}) {
  const target = new URL(url);
  const proxy = target.protocol === 'http:' ? await recordingProxy(target.origin, fault) : null;
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (setup) await setup(page);
  const opened = proxy ? proxy.url(target.pathname + target.search) : url;
  const origin = new URL(opened).origin;
  const kept = ({ kind, text }) => kind !== 'console' || !allowed.some((a) => a.test(text));
  const problems = [];
  if (browser.reportsPageEvents !== false) {
    page.on('console', (m) => {
      if (m.type() === 'error') problems.push({ kind: 'console', text: m.text() });
    });
    page.on('pageerror', (e) => problems.push({ kind: 'page error', text: e.message ?? e }));
    page.on('request', (r) => {
      const u = r.url();
      if (!u.startsWith('data:') && !u.startsWith('blob:') && new URL(u).origin !== origin) {
        problems.push({ kind: 'request outside the origin', text: u });
      }
    });
  }
  await page.goto(opened, { waitUntil });
  // The document's answer as the server sent it, the same in every engine.
  const served = proxy?.document();
  const response = served ? { status: () => served.status, headers: () => served.headers } : null;
  if (expectStart) await until(page, 'the page to start', (s) => s.program !== 'starting' && s.program !== null, kStartDeadline);
  return {
    page, context, response, proxy,
    // The path of every request the page made through the recorder's proxy, in order.
    requests: () => {
      if (!proxy) throw new Error('a page opened from a file has no proxy that sees its requests');
      return proxy.requests();
    },
    // No console error, page error, CSP violation or request outside the origin so far.
    async checkClean() {
      const seen = [...problems, ...(scripts ? await recorded(page) : [])].filter(kept).map(({ kind, text }) => `${kind}: ${text}`);
      assert.deepEqual(seen, []);
    },
    close: async () => {
      await context.close();
      await proxy?.close();
    },
  };
}
