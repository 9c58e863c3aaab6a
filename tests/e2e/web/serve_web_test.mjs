// tools/serve-web.mjs from outside: what it serves, with which type and policy, and what
// it refuses, on a small folder made here with a file and a link beside it.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import { serve } from './lib/server.mjs';

const kPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
let top;
let server;

before(async () => {
  top = mkdtempSync(path.join(tmpdir(), 'serve-web-'));
  const site = path.join(top, 'site');
  mkdirSync(path.join(site, 'sub'), { recursive: true });
  writeFileSync(path.join(site, 'index.html'), '<p>page');
  writeFileSync(path.join(site, 'callforms.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
  writeFileSync(path.join(site, 'callforms.js'), '1;');
  writeFileSync(path.join(site, 'callforms.css'), 'p{}');
  writeFileSync(path.join(site, 'callforms.ico'), Buffer.from([0, 0, 1, 0]));
  writeFileSync(path.join(site, 'sub', 'index.html'), '<p>sub');
  writeFileSync(path.join(top, 'secret.txt'), 'secret');
  symlinkSync(path.join(top, 'secret.txt'), path.join(site, 'out.txt'));
  symlinkSync(top, path.join(site, 'up'));
  symlinkSync(path.join(site, 'callforms.css'), path.join(site, 'in.css'));
  server = await serve(site);
});

after(async () => {
  await server?.close();
  rmSync(top, { recursive: true, force: true });
});

// A raw request: the path goes out as written, with no client-side normalising.
function fetchRaw(method, target) {
  const { hostname, port } = new URL(server.url);
  return new Promise((resolve, reject) => {
    const req = request({ hostname, port, method, path: target }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks).toString() }));
    });
    req.on('error', reject);
    req.end();
  });
}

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
    ['/in.css', 'text/css; charset=utf-8', 'p{}'],  // a link that stays inside
  ];
  for (const [target, type, body] of cases) {
    const r = await fetchRaw('GET', target);
    assert.equal(r.status, 200, target);
    assert.equal(r.headers['content-type'], type, target);
    assert.equal(r.headers['content-security-policy'], kPolicy, target);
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
                   '/./index.html'];
  for (const target of refused) {
    const r = await fetchRaw('GET', target);
    assert.equal(r.status, 404, target);
    assert.doesNotMatch(r.body, /secret/, target);
    assert.equal(r.headers['content-security-policy'], kPolicy, target);
  }
});

test('answers GET and HEAD only', async () => {
  for (const method of ['POST', 'PUT', 'DELETE', 'OPTIONS']) {
    const r = await fetchRaw(method, '/');
    assert.equal(r.status, 405, method);
    assert.equal(r.headers.allow, 'GET, HEAD', method);
  }
});

test('refuses a bad command line, and a port in use, without printing a URL', () => {
  const serveWeb = fileURLToPath(new URL('../../../tools/serve-web.mjs', import.meta.url));
  const site = path.join(top, 'site');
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
