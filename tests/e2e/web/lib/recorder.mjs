// What the page does that a case must see, recorded the same way in every engine from the
// page's first script on: a proxy in front of the bundle's server puts a recorder first in
// each document's head, served from the page's own origin, so that the page's policy
// admits it as it admits the page's own scripts. WebKit's driver reports nothing of the
// page itself, and a hook installed through it would run only after the load.
//
// The recorder keeps the console's errors, the page's uncaught errors and rejections, the
// policy's violations, the requests outside the origin and any moment at which more than
// one box is open (the suite's waits read the page only now and then) in the tab's session
// storage, under a key of this proxy's own, so that the page's own reload keeps them too.
import { randomUUID } from 'node:crypto';
import { createServer, request } from 'node:http';
import { pipeline } from 'node:stream';

import { decode, faults } from './faults.mjs';

const kRecorderPath = '/__suite_recorder.js';

// Runs in the page, before any of its scripts.
function record(key) {
  const records = JSON.parse(sessionStorage.getItem(key) ?? '[]');
  const add = (kind, text) => {
    records.push({ kind, text: String(text) });
    sessionStorage.setItem(key, JSON.stringify(records));
  };
  window.__suiteRecords = () => [...records];
  const { error, assert } = console;
  console.error = (...args) => {
    add('console', args.map(String).join(' '));
    error.apply(console, args);
  };
  console.assert = (ok, ...args) => {
    if (!ok) add('console', `Assertion failed: ${args.map(String).join(' ')}`);
    assert.call(console, ok, ...args);
  };
  // On the window only: a resource that fails to load fires at its element, not here.
  addEventListener('error', (e) => add('page error', e.message || e.error));
  addEventListener('unhandledrejection', (e) => add('page error', `unhandled rejection: ${e.reason?.message ?? e.reason}`));
  document.addEventListener('securitypolicyviolation', (e) => add('CSP violation', `${e.violatedDirective} ${e.blockedURI}`));
  new PerformanceObserver((list) => {
    for (const { name } of list.getEntries()) {
      if (!/^(data|blob):/.test(name) && new URL(name).origin !== location.origin) add('request outside the origin', name);
    }
  }).observe({ type: 'resource', buffered: true });
  let boxes = 0;
  new MutationObserver(() => {
    const open = document.querySelectorAll('dialog[open]').length;
    if (open > 1 && boxes <= 1) add('boxes', `${open} open at once`);
    boxes = open;
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['open'] });
}

// Passes every request through to upstream (an origin), with the browser's own headers,
// but for the recorder, which it serves itself, and puts the recorder's script first in
// each HTML answer. document() gives the status and headers of the last document as
// upstream sent them, requests() the path of every request so far, in order, whoever made
// it (a Worker too). With fault ({ pattern, fault }, faults.mjs) it spoils the files
// whose path matches; its spoilt(), encoding() and release() come with the proxy.
export function recordingProxy(upstream, fault) {
  const spoiler = faults(fault ?? {});
  const script = `(${record})(${JSON.stringify(`suite-records:${randomUUID()}`)});\n`;
  let last = null;
  const paths = [];
  const server = createServer((req, res) => {
    paths.push(new URL(req.url, 'http://proxy').pathname);
    if (req.url === kRecorderPath) {
      res.writeHead(200, { 'Content-Type': 'text/javascript; charset=utf-8', 'Cache-Control': 'no-store' });
      res.end(script);
      return;
    }
    const spoil = spoiler.spoils(req, res);
    if (res.headersSent) return;
    const headers = { ...req.headers, host: new URL(upstream).host };
    delete headers.connection;
    const forward = request(new URL(req.url, upstream), { method: req.method, headers }, (up) => {
      if (spoil) {
        const chunks = [];
        up.on('data', (c) => chunks.push(c));
        up.on('error', () => res.destroy());
        up.on('end', () => spoiler.send(up, Buffer.concat(chunks), res));
        return;
      }
      if (!(up.headers['content-type'] ?? '').startsWith('text/html')) {
        res.writeHead(up.statusCode, up.headers);
        // An answer cut off upstream is cut off here too, not left waiting.
        pipeline(up, res, () => {});
        return;
      }
      const chunks = [];
      up.on('data', (c) => chunks.push(c));
      up.on('error', () => res.destroy());
      up.on('end', () => {
        last = { status: up.statusCode, headers: { ...up.headers } };
        const html = decode(Buffer.concat(chunks), up.headers['content-encoding']).toString();
        // A document without a head gets no recorder, and so fails its case's check.
        const page = Buffer.from(html.replace(/<head>/i, `$&<script src="${kRecorderPath}"></script>`));
        const out = { ...up.headers, 'content-length': page.length };
        delete out['content-encoding'];
        res.writeHead(up.statusCode, out);
        res.end(page);
      });
    });
    forward.on('error', () => res.destroy());
    req.pipe(forward);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: (path) => new URL(path, `http://127.0.0.1:${server.address().port}/`).href,
      document: () => last,
      requests: () => [...paths],
      spoilt: spoiler.spoilt,
      encoding: spoiler.encoding,
      release: spoiler.release,
      close: () => new Promise((done) => { server.close(done); server.closeAllConnections(); spoiler.release(); }),
    }));
  });
}

// What the recorder has seen on the page so far; a page without it fails, since a check
// that it did not run could not fail.
export async function recorded(page) {
  const records = await page.evaluate(() => window.__suiteRecords?.() ?? null);
  if (records === null) throw new Error('the page runs no recorder: its checks could not fail');
  return records;
}
