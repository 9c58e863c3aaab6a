// tools/serve-web.mjs from outside: what it serves, with which type, encoding and policy,
// and what it refuses, on a small folder made here with files and links beside them; and
// how it holds when the folder changes under it while it answers.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import {
  appendFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, truncateSync, writeFileSync,
} from 'node:fs';
import { Agent, request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Worker } from 'node:worker_threads';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';

import { serve } from '../../../tools/browser/serve.mjs';

const serveWeb = fileURLToPath(new URL('../../../tools/serve-web.mjs', import.meta.url));
// The page's policy, from the one file that the server sends it from.
const POLICY_HEADERS = JSON.parse(readFileSync(new URL('../../../forms/web_policy.json', import.meta.url), 'utf8')).headers;
const CSP = POLICY_HEADERS['Content-Security-Policy'];
const kDeadline = 15000;
const kBig = 16 * 1024 * 1024;  // more than the socket buffers hold while a client waits
const kScript = 'let page = "a small script that compresses well";\n'.repeat(100);
let top;
let site;
let server;
let host;

before(async () => {
  top = mkdtempSync(path.join(tmpdir(), 'serve-web-'));
  site = path.join(top, 'site');
  mkdirSync(path.join(site, 'sub'), { recursive: true });
  writeFileSync(path.join(site, 'index.html'), '<p>page');
  writeFileSync(path.join(site, 'callforms.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
  writeFileSync(path.join(site, 'callforms.js'), '1;');
  writeFileSync(path.join(site, 'callforms.css'), 'p{}');
  writeFileSync(path.join(site, 'callforms.ico'), Buffer.from([0, 0, 1, 0]));
  writeFileSync(path.join(site, 'sub', 'index.html'), '<p>sub');
  writeFileSync(path.join(site, '..foo.txt'), 'two dots');
  writeFileSync(path.join(site, 'sub', '..'.repeat(3)), 'six dots');
  writeFileSync(path.join(site, 'script.js'), kScript);
  writeFileSync(path.join(site, 'image.png'), kScript);
  writeFileSync(path.join(site, 'large.txt'), Buffer.alloc(2 * 1024 * 1024, 'x'));
  writeFileSync(path.join(top, 'secret.txt'), 'secret');
  symlinkSync(path.join(top, 'secret.txt'), path.join(site, 'out.txt'));
  symlinkSync(top, path.join(site, 'up'));
  symlinkSync(path.join(site, 'callforms.css'), path.join(site, 'in.css'));
  symlinkSync('sub', path.join(site, 'alias'));
  // Opening a FIFO waits for a writer unless the server takes care not to.
  assert.equal(spawnSync('mkfifo', [path.join(site, 'fifo')]).status, 0);
  server = await serve(site);
  host = new URL(server.url).host;
});

after(async () => {
  await server?.close();
  rmSync(top, { recursive: true, force: true });
});

// A raw request: the path goes out as written, with no client-side normalising, and the
// body comes back as sent, not decoded.
function fetchRaw(method, target, headers = {}, agent = undefined) {
  const { hostname, port } = new URL(server.url);
  return new Promise((resolve, reject) => {
    const req = request({ hostname, port, method, path: target, headers, agent }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, bytes: Buffer.concat(chunks),
                                    get body() { return this.bytes.toString(); } }));
    });
    req.setTimeout(kDeadline, () => req.destroy(new Error(`no answer to ${target} within ${kDeadline} ms`)));
    req.on('error', reject);
    req.end();
  });
}

// Bytes written as they are on one connection; what came back until the server closed it.
// onHead runs once, with the connection paused, when the first answer's head is in.
function exchange(bytes, onHead = () => {}) {
  const { port } = new URL(server.url);
  return new Promise((resolve, reject) => {
    const socket = connect(Number(port), '127.0.0.1');
    const chunks = [];
    let headSeen = false;
    const timer = setTimeout(() => { socket.destroy(); reject(new Error(`no close within ${kDeadline} ms`)); },
                             kDeadline);
    socket.on('data', (c) => {
      chunks.push(c);
      if (!headSeen && Buffer.concat(chunks).includes('\r\n\r\n')) {
        headSeen = true;
        socket.pause();
        onHead();
        socket.resume();
      }
    });
    socket.on('error', () => {});  // a reset ends the exchange as a close does
    socket.on('close', () => { clearTimeout(timer); resolve(Buffer.concat(chunks)); });
    socket.write(bytes);
  });
}

// The status and headers of the first answer in raw bytes, and what follows its head.
function parseHead(bytes) {
  const end = bytes.indexOf('\r\n\r\n');
  assert.ok(end > 0, `no head in ${JSON.stringify(bytes.toString().slice(0, 200))}`);
  const [statusLine, ...lines] = bytes.subarray(0, end).toString().split('\r\n');
  const headers = {};
  for (const line of lines) {
    const colon = line.indexOf(':');
    headers[line.slice(0, colon).toLowerCase()] = line.slice(colon + 1).trim();
  }
  return { status: Number(statusLine.split(' ')[1]), headers, rest: bytes.subarray(end + 4) };
}

function assertPolicy(headers, what) {
  for (const [name, value] of Object.entries(POLICY_HEADERS)) {
    assert.equal(headers[name.toLowerCase()], value, `${name} on ${what}`);
  }
}

describe('the policy', () => {
  test('also forbids framing, a base URL and form targets', () => {
    for (const directive of ["default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "frame-ancestors 'none'",
                             "base-uri 'none'", "form-action 'none'"]) {
      assert.ok(CSP.split('; ').includes(directive), directive);
    }
  });

  test('is the policy the README quotes', () => {
    const readme = readFileSync(new URL('../../../README.md', import.meta.url), 'utf8').replace(/\s+/g, ' ');
    assert.ok(readme.includes(`\`Content-Security-Policy: ${CSP}\``));
  });
});

describe('what it serves', () => {
  test('prints its URL on 127.0.0.1', () => {
    assert.match(server.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
  });

  test('serves the bundle with the right types, under the policy', async () => {
    const cases = [
      ['/', 'text/html; charset=utf-8', '<p>page'],
      ['/index.html?x=1', 'text/html; charset=utf-8', '<p>page'],
      ['/callforms.wasm', 'application/wasm', null],
      ['/callforms.js', 'text/javascript; charset=utf-8', '1;'],
      ['/callforms.css', 'text/css; charset=utf-8', 'p{}'],
      ['/callforms.ico', 'image/x-icon', null],
      ['/sub/', 'text/html; charset=utf-8', '<p>sub'],
      // Links that stay inside, to a file and on the path.
      ['/in.css', 'text/css; charset=utf-8', 'p{}'],
      ['/alias/', 'text/html; charset=utf-8', '<p>sub'],
      // Names that only begin with dots are names, not steps up.
      ['/..foo.txt', 'text/plain; charset=utf-8', 'two dots'],
      ['/%2e%2efoo.txt', 'text/plain; charset=utf-8', 'two dots'],
      ['/sub/......', 'application/octet-stream', 'six dots'],
    ];
    for (const [target, type, body] of cases) {
      const r = await fetchRaw('GET', target);
      assert.equal(r.status, 200, target);
      assert.equal(r.headers['content-type'], type, target);
      assertPolicy(r.headers, target);
      if (body !== null) assert.equal(r.body, body, target);
    }
    const head = await fetchRaw('HEAD', '/callforms.js');
    assert.equal(head.status, 200);
    assert.equal(head.headers['content-length'], '2');
    assert.equal(head.body, '');
  });

  test('refuses paths out of the folder and what is not there', async () => {
    const refused = ['/../secret.txt', '/sub/../../secret.txt', '/%2e%2e/secret.txt', '/sub%2f..%2f..%2fsecret.txt',
                     '/..%5csecret.txt', '/out.txt', '/up/secret.txt', '/index.html%00', '/%zz', '/missing.js',
                     '/./index.html', '/..', '/sub/..', '/fifo'];
    for (const target of refused) {
      const r = await fetchRaw('GET', target);
      assert.equal(r.status, 404, target);
      assert.doesNotMatch(r.body, /secret/, target);
      assertPolicy(r.headers, target);
    }
  });

  test('answers GET and HEAD only', async () => {
    for (const method of ['POST', 'PUT', 'DELETE', 'OPTIONS']) {
      const r = await fetchRaw(method, '/');
      assert.equal(r.status, 405, method);
      assert.equal(r.headers.allow, 'GET, HEAD', method);
      assertPolicy(r.headers, method);
    }
  });
});

describe('whom it answers', () => {
  // A page of another site whose name was rebound to 127.0.0.1 sends its own name.
  test('answers only the names it listens as', async () => {
    const { port } = new URL(server.url);
    for (const name of [`localhost:${port}`, `LocalHost:${port}`, `127.0.0.1:${port}`]) {
      const r = await fetchRaw('GET', '/', { Host: name });
      assert.equal(r.status, 200, name);
    }
    for (const name of [`attacker.example:${port}`, 'attacker.example', `127.0.0.1:${Number(port) + 1}`, '127.0.0.1',
                        `localhost.attacker.example:${port}`, `[::1]:${port}`]) {
      const r = await fetchRaw('GET', '/', { Host: name });
      assert.ok(r.status >= 400 && r.status < 500, `${name}: ${r.status}`);
      assert.doesNotMatch(r.body, /page/, name);
      assertPolicy(r.headers, name);
    }
  });

  // Node answers these itself unless told otherwise; each answer must carry the policy.
  test('answers requests it cannot parse with the policy, and closes', async () => {
    const cases = [
      ['no request line at all', 'NONSENSE\r\n\r\n', 400],
      ['a bad header', `GET / HTTP/1.1\r\nHost: ${host}\r\nBad Header: x\r\n\r\n`, 400],
      ['headers too large', `GET / HTTP/1.1\r\nHost: ${host}\r\nX-Big: ${'a'.repeat(20000)}\r\n\r\n`, 431],
      ['an expectation it cannot meet', `GET / HTTP/1.1\r\nHost: ${host}\r\nExpect: the-moon\r\n\r\n`, 417],
      ['no Host', 'GET / HTTP/1.1\r\n\r\n', null],
      ['no Host, HTTP/1.0', 'GET / HTTP/1.0\r\n\r\n', null],
    ];
    for (const [what, bytes, code] of cases) {
      const r = parseHead(await exchange(bytes));
      if (code === null) assert.ok(r.status >= 400 && r.status < 500, `${what}: ${r.status}`);
      else assert.equal(r.status, code, what);
      assertPolicy(r.headers, what);
    }
  });
});

describe('compression', () => {
  const decoders = { br: brotliDecompressSync, gzip: gunzipSync };

  // By the weights (RFC 9110, 12.5.3); brotli where they are equal.
  test('sends the encoding the request weighs most, and says the answer varies with it', async () => {
    const cases = [
      ['br', 'br'],
      ['gzip', 'gzip'],
      ['gzip, deflate, br', 'br'],
      ['gzip;q=1, br;q=0.5', 'gzip'],
      ['br;q=0.5, gzip;q=0.8', 'gzip'],
      ['gzip; Q=0.9, br;q=0.8', 'gzip'],
      ['br;q=0, gzip', 'gzip'],
      ['br;q=0.5, gzip;q=0', 'br'],
      ['br;q=0.001, gzip;q=0', 'br'],
      ['*', 'br'],
      ['gzip;q=0.5, *', 'br'],
      ['*;q=0.5, gzip', 'gzip'],
      ['gzip;q=0, br;q=0, *', null],
      ['gzip;q=0.5, identity', null],
      // A weight out of range or malformed names nothing.
      ['br;q=2, gzip;q=0.1', 'gzip'],
      ['br;q=0.1234, gzip;q=0.1', 'gzip'],
      ['br;q=x', null],
      ['GZIP', 'gzip'],
      ['', null],
      ['identity', null],
      ['deflate', null],
      [undefined, null],
    ];
    for (const [accept, encoding] of cases) {
      const r = await fetchRaw('GET', '/script.js', accept === undefined ? {} : { 'Accept-Encoding': accept });
      const what = `Accept-Encoding: ${accept}`;
      assert.equal(r.status, 200, what);
      assert.equal(r.headers['content-encoding'], encoding ?? undefined, what);
      assert.equal(r.headers.vary, 'Accept-Encoding', what);
      assert.equal(Number(r.headers['content-length']), r.bytes.length, what);
      assert.equal((encoding === null ? r.bytes : decoders[encoding](r.bytes)).toString(), kScript, what);
      if (encoding !== null) assert.ok(r.bytes.length < kScript.length / 4, what);
    }
  });

  test('sends a file changed in place as it is now, not as it was compressed before', async () => {
    const file = path.join(site, 'changes.js');
    for (const text of [kScript, kScript.toUpperCase(), kScript]) {
      writeFileSync(file, text);  // the same length each time
      for (const encoding of ['br', 'gzip']) {
        const r = await fetchRaw('GET', '/changes.js', { 'Accept-Encoding': encoding });
        assert.equal(decoders[encoding](r.bytes).toString(), text, encoding);
      }
    }
  });

  test('HEAD gives the length GET sends, and images and large files go as they are', async () => {
    for (const encoding of ['br', 'gzip']) {
      const get = await fetchRaw('GET', '/script.js', { 'Accept-Encoding': encoding });
      const head = await fetchRaw('HEAD', '/script.js', { 'Accept-Encoding': encoding });
      assert.equal(head.headers['content-encoding'], encoding);
      assert.equal(head.headers['content-length'], get.headers['content-length'], encoding);
      assert.equal(head.bytes.length, 0);
    }
    for (const target of ['/image.png', '/large.txt']) {
      const r = await fetchRaw('GET', target, { 'Accept-Encoding': 'br, gzip' });
      assert.equal(r.headers['content-encoding'], undefined, target);
      assert.equal(Number(r.headers['content-length']), r.bytes.length, target);
    }
  });

  // Each file is compressed as it is sent: a compressed file beside it, inside the folder
  // or linked from outside, is never sent in its place.
  test('sends the file itself compressed, never a .gz beside it', async () => {
    const gz = (text) => gzipSync(Buffer.from(text));
    writeFileSync(path.join(site, 'beside.js'), kScript);
    writeFileSync(path.join(site, 'beside.js.gz'), gz('from beside'));
    writeFileSync(path.join(top, 'outside.js.gz'), gz('secret'));
    writeFileSync(path.join(site, 'linked.js'), kScript);
    symlinkSync(path.join(top, 'outside.js.gz'), path.join(site, 'linked.js.gz'));
    for (const target of ['/beside.js', '/linked.js']) {
      const r = await fetchRaw('GET', target, { 'Accept-Encoding': 'gzip' });
      assert.equal(r.headers['content-encoding'], 'gzip', target);
      assert.equal(r.headers['content-type'], 'text/javascript; charset=utf-8', target);
      assert.equal(Number(r.headers['content-length']), r.bytes.length, target);
      assert.equal(gunzipSync(r.bytes).toString(), kScript, target);
    }
  });
});

describe('a folder that changes while it is served', () => {
  // Two requests on one connection: the file, then the index. The file changes once the
  // first answer's head is in, while most of its body has still to be read.
  const pipelined = (name) => `GET /${name} HTTP/1.1\r\nHost: ${host}\r\n\r\n` +
                              `GET /index.html HTTP/1.1\r\nHost: ${host}\r\nConnection: close\r\n\r\n`;

  test('a file that grows is sent to the length it had, and the next answer follows it', async () => {
    const file = path.join(site, 'grows.bin');
    writeFileSync(file, Buffer.alloc(kBig, 'a'));
    const r = parseHead(await exchange(pipelined('grows.bin'), () => appendFileSync(file, Buffer.alloc(kBig, 'b'))));
    assert.equal(r.status, 200);
    assert.equal(Number(r.headers['content-length']), kBig);
    const body = r.rest.subarray(0, kBig);
    assert.equal(body.length, kBig);
    assert.equal(body.indexOf('b'), -1, 'bytes past the length were sent');
    const next = r.rest.subarray(kBig);
    assert.match(next.subarray(0, 20).toString(), /^HTTP\/1\.1 200 /, 'the second answer is not next');
    assert.ok(next.includes('<p>page'));
  });

  test('a file that shrinks ends the connection, and no other answer is taken for its rest', async () => {
    const file = path.join(site, 'shrinks.bin');
    writeFileSync(file, Buffer.alloc(kBig, 'a'));
    const r = parseHead(await exchange(pipelined('shrinks.bin'), () => truncateSync(file, kBig / 2)));
    assert.equal(r.status, 200);
    assert.equal(Number(r.headers['content-length']), kBig);
    assert.ok(r.rest.length < kBig, 'the connection gave the whole length');
    assert.equal(r.rest.indexOf('HTTP/1.1'), -1, 'the next answer came inside the body');
  });

  // A file, and a folder on its path, each swapped for a link out and back in a loop while
  // clients fetch; no answer may hold what is outside.
  test('a file or folder swapped for a link out is never served from outside', async () => {
    const outside = path.join(top, 'outside');
    mkdirSync(outside);
    writeFileSync(path.join(outside, 'x.txt'), 'secret');
    mkdirSync(path.join(site, 'dir'));
    writeFileSync(path.join(site, 'dir', 'x.txt'), 'inside');
    writeFileSync(path.join(site, 'swap.txt'), 'inside');
    const kMillis = 3000;
    const swapper = new Worker(`
      const { renameSync, symlinkSync, writeFileSync } = require('node:fs');
      const path = require('node:path');
      const { site, top, millis } = require('node:worker_threads').workerData;
      const at = (name) => path.join(site, name);
      symlinkSync(path.join(top, 'outside'), at('.dir-out'));
      const end = Date.now() + millis;
      while (Date.now() < end) {
        symlinkSync(path.join(top, 'secret.txt'), at('.swap-out'));
        renameSync(at('.swap-out'), at('swap.txt'));
        renameSync(at('dir'), at('.dir-in'));
        renameSync(at('.dir-out'), at('dir'));
        writeFileSync(at('.swap-in'), 'inside');
        renameSync(at('.swap-in'), at('swap.txt'));
        renameSync(at('dir'), at('.dir-out'));
        renameSync(at('.dir-in'), at('dir'));
      }`, { eval: true, workerData: { site, top, millis: kMillis } });
    const swapped = new Promise((resolve, reject) => { swapper.on('exit', resolve); swapper.on('error', reject); });
    const agent = new Agent({ keepAlive: true, maxSockets: 8 });
    const seen = { inside: 0, secret: 0, notFound: 0, other: 0, failed: 0 };
    let running = true;
    swapped.finally(() => { running = false; });
    const client = async (target) => {
      while (running) {
        try {
          const r = await fetchRaw('GET', target, {}, agent);
          if (r.body === 'inside') seen.inside += 1;
          else if (r.body.includes('secret')) seen.secret += 1;
          else if (r.status === 404) seen.notFound += 1;
          else seen.other += 1;
        } catch {
          seen.failed += 1;
        }
      }
    };
    await Promise.all([...Array(4)].flatMap(() => [client('/swap.txt'), client('/dir/x.txt')]));
    await swapped;
    agent.destroy();
    const counts = JSON.stringify(seen);
    assert.equal(seen.secret, 0, `served from outside: ${counts}`);
    assert.equal(seen.failed + seen.other, 0, `answered with neither the file nor 404: ${counts}`);
    assert.ok(seen.inside > 0, `nothing served from inside: ${counts}`);
  });
});

test('refuses a bad command line, and a port in use, without printing a URL', () => {
  const { port } = new URL(server.url);
  const cases = [
    [[], 2],
    [[path.join(top, 'secret.txt')], 2],
    [[path.join(top, 'missing')], 2],
    [[site, '--port'], 2],
    [[site, '--port', '70000'], 2],
    [[site, '--port', 'x'], 2],
    [[site, '--bogus'], 2],
    [[site, site], 2],
    [[site, '--port', port], 1],
  ];
  for (const [args, code] of cases) {
    const r = spawnSync(process.execPath, [serveWeb, ...args], { encoding: 'utf8', timeout: 10000 });
    assert.equal(r.status, code, args.join(' '));
    assert.equal(r.stdout, '', args.join(' '));
    assert.match(r.stderr, /^serve-web: /, args.join(' '));
  }
});
