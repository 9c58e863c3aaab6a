#!/usr/bin/env node
// Serves one web bundle folder on 127.0.0.1 under the page's content security policy,
// with the headers that forms/web_policy.json lists (which the web zip's README quotes).
// Usage: node tools/serve-web.mjs <folder> [--port N] [--open]
// Prints exactly one line, the URL, once it listens. Node's own modules only.
//
// Every file is opened first and then checked: what the descriptor holds must be inside
// the folder and a regular file, and only that descriptor is read, so a file or a folder
// swapped for a link between a check and a read cannot be served.

import { createServer, STATUS_CODES } from 'node:http';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { constants, readFileSync } from 'node:fs';
import { open, readlink, realpath, stat } from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

// The headers every answer carries, Node's own error answers included. The policy's
// default-src covers no navigation, framing or base URL, hence the three after it.
const POLICY_HEADERS = JSON.parse(readFileSync(new URL('../forms/web_policy.json', import.meta.url), 'utf8')).headers;

const MIME = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ico': 'image/x-icon',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
  '.map': 'application/json',
};
// PNG is compressed already; everything else here shrinks.
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.ico', '.svg', '.json', '.txt', '.map']);
// A file is compressed in memory, whole, so only files up to this size are; the bundle's
// largest is under 200 KB.
const kCompressLimit = 1024 * 1024;
const kChunk = 64 * 1024;

// Each file is compressed as it is sent, as a server's on-the-fly gzip does: neither a
// bundle nor the web zip holds compressed copies, and the wasm takes milliseconds, which
// a local server need not keep. Brotli at quality 5 is near gzip's speed and still
// smaller; 11 would take half a second for the wasm. On equal weights the first is sent.
const ENCODINGS = {
  br: {
    compress: promisify(zlib.brotliCompress),
    options: (size) => ({ params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 5,
                                    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: size } }),
  },
  gzip: { compress: promisify(zlib.gzip), options: () => ({}) },
};

function usage(message) {
  process.stderr.write(`serve-web: ${message}\nusage: serve-web.mjs <folder> [--port N] [--open]\n`);
  process.exit(2);
}

function parseArgs(argv) {
  const options = { folder: null, port: 0, open: false };
  for (let i = 0; i < argv.length; ++i) {
    const arg = argv[i];
    if (arg === '--open') {
      options.open = true;
    } else if (arg === '--port') {
      const value = argv[++i];
      if (value === undefined || !/^\d+$/.test(value) || Number(value) > 65535) {
        usage('--port needs a number from 0 to 65535');
      }
      options.port = Number(value);
    } else if (arg.startsWith('-')) {
      usage(`unknown option ${arg}`);
    } else if (options.folder === null) {
      options.folder = arg;
    } else {
      usage('one folder only');
    }
  }
  if (options.folder === null) usage('no folder given');
  return options;
}

// Only a first segment of exactly ".." leaves the folder; "..foo" is a name in it.
function inside(root, candidate) {
  const relative = path.relative(root, candidate);
  if (relative === '') return true;
  return relative !== '..' && !relative.startsWith(`..${path.sep}`) && !path.isAbsolute(relative);
}

// The request path as segments under the folder, or null. Encoded separators, NULs and
// dot segments are refused outright rather than normalised.
function requestSegments(rawUrl) {
  const query = rawUrl.search(/[?#]/);
  const rawPath = query < 0 ? rawUrl : rawUrl.slice(0, query);
  if (!rawPath.startsWith('/') || /%2f|%5c|%00/i.test(rawPath)) return null;
  let decoded;
  try {
    decoded = decodeURIComponent(rawPath);
  } catch {
    return null;
  }
  if (decoded.includes('\\') || decoded.includes('\0')) return null;
  const segments = decoded.split('/').slice(1);
  return segments.some((s) => s === '..' || s === '.') ? null : segments;
}

// O_NONBLOCK so that a FIFO opens at once (and is then refused) instead of waiting for a
// writer; the last component must not be a link, since the path opened is a real path.
const kOpenFlags = constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK;

// What an open descriptor holds, by path: the kernel's own answer where /proc has it,
// else the checked path once more, provided it still names the very file that was opened.
async function openedPath(handle, checked, info) {
  try {
    return await readlink(`/proc/self/fd/${handle.fd}`);
  } catch {
    const again = await realpath(checked);
    const now = await stat(again, { bigint: true });
    return now.dev === info.dev && now.ino === info.ino ? again : null;
  }
}

// Opens candidate and returns { handle, info, real } if what was opened is inside root and a
// regular file (or, with folders allowed, a folder), else null. The caller closes it.
async function openInside(root, candidate, { folders = false } = {}) {
  let handle;
  try {
    const checked = await realpath(candidate);
    if (!inside(root, checked)) return null;
    handle = await open(checked, kOpenFlags);
    const info = await handle.stat({ bigint: true });
    const real = await openedPath(handle, checked, info);
    if (real !== null && inside(root, real) && (info.isFile() || (folders && info.isDirectory()))) {
      return { handle, info, real };
    }
  } catch {
    // Missing, unreadable or gone while it was checked: not found, as for any other.
  }
  await handle?.close();
  return null;
}

// The file a request names, opened, or null; a folder stands for its index.html.
async function openRequested(root, segments) {
  const found = await openInside(root, path.join(root, ...segments), { folders: true });
  if (found === null || found.info.isFile()) return found;
  await found.handle.close();
  return openInside(root, path.join(found.real, 'index.html'));
}

// Exactly size bytes of the descriptor from its start; a file that comes up short throws,
// which destroys the connection rather than leave the client waiting for the rest.
async function* chunksOf(handle, size) {
  for (let offset = 0; offset < size;) {
    const chunk = Buffer.allocUnsafe(Math.min(kChunk, size - offset));
    const { bytesRead } = await handle.read(chunk, 0, chunk.length, offset);
    if (bytesRead === 0) throw new Error('the file came up short while it was sent');
    offset += bytesRead;
    yield chunk.subarray(0, bytesRead);
  }
}

// Writes the chunks at the connection's pace, until they end or the connection is gone.
// (A stream pipeline would never settle for a response queued behind a connection that
// was destroyed: such a response gets no socket, and so never closes.)
async function send(res, chunks, signal) {
  for await (const chunk of chunks) {
    if (signal.aborted) return;
    if (!res.write(chunk)) {
      try {
        await once(res, 'drain', { signal });
      } catch {
        return;
      }
    }
  }
  res.end();
}

async function readExactly(handle, size) {
  const parts = [];
  for await (const chunk of chunksOf(handle, size)) parts.push(chunk);
  return Buffer.concat(parts, size);
}

// The encoding to send by the request's weights (RFC 9110, 12.5.3), or null: the heaviest
// of ours above 0, where "*" weighs those the request does not name; none when it names
// identity heavier. A member with a malformed weight counts as not named.
function chosenEncoding(header) {
  const weights = new Map();
  for (const part of (header ?? '').toLowerCase().split(',')) {
    const [name, ...params] = part.split(';').map((s) => s.trim());
    const q = params.find((p) => p.startsWith('q='))?.slice(2) ?? '1';
    if (name !== '' && /^(0(\.\d{0,3})?|1(\.0{0,3})?)$/.test(q)) weights.set(name, Number(q));
  }
  const weight = (name) => weights.get(name) ?? weights.get('*') ?? 0;
  const best = Object.keys(ENCODINGS).reduce((a, b) => (weight(b) > weight(a) ? b : a));
  return weight(best) > 0 && !(weights.get('identity') > weight(best)) ? best : null;
}

// What to send for a found file: an encoding and either a buffer or its descriptor and
// length. Compressed forms are used only when they are smaller.
async function chooseBody(found, ext, acceptEncoding) {
  const size = Number(found.info.size);
  const plain = { encoding: null, handle: found.handle, size };
  const encoding = COMPRESSIBLE.has(ext) ? chosenEncoding(acceptEncoding) : null;
  if (encoding === null || size === 0 || size > kCompressLimit) return plain;
  const raw = await readExactly(found.handle, size);
  const packed = await ENCODINGS[encoding].compress(raw, ENCODINGS[encoding].options(size));
  return packed.length < size ? { encoding, buffer: packed } : { encoding: null, buffer: raw };
}

function setPolicy(res) {
  for (const [name, value] of Object.entries(POLICY_HEADERS)) res.setHeader(name, value);
}

function sendStatus(res, code, extra = {}) {
  res.writeHead(code, { 'Content-Type': 'text/plain; charset=utf-8', ...extra });
  res.end(`${STATUS_CODES[code]}\n`);
}

// The names the server answers as; anything else may be another site rebound to this
// address, so it is refused before any file is looked at.
function knownHost(host, port) {
  const name = (host ?? '').toLowerCase();
  return ['127.0.0.1', 'localhost'].some((n) => name === `${n}:${port}` || (port === 80 && name === n));
}

async function handle(root, port, req, res, signal) {
  setPolicy(res);
  if (!knownHost(req.headers.host, port)) {
    sendStatus(res, 421, { Connection: 'close' });
    return;
  }
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    sendStatus(res, 405, { Allow: 'GET, HEAD' });
    return;
  }
  const segments = requestSegments(req.url ?? '');
  const found = segments === null ? null : await openRequested(root, segments);
  if (found === null) {
    sendStatus(res, 404);
    return;
  }
  try {
    const ext = path.extname(found.real).toLowerCase();
    const body = await chooseBody(found, ext, req.headers['accept-encoding']);
    const headers = { 'Content-Type': MIME[ext] ?? 'application/octet-stream' };
    if (COMPRESSIBLE.has(ext)) headers.Vary = 'Accept-Encoding';
    if (body.encoding !== null) headers['Content-Encoding'] = body.encoding;
    headers['Content-Length'] = body.buffer?.length ?? body.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') {
      res.end();
    } else if (body.buffer !== undefined) {
      res.end(body.buffer);
    } else {
      await send(res, chunksOf(body.handle, body.size), signal);
    }
  } finally {
    await found.handle.close();
  }
}

// A response queued behind another on a connection that is gone would wait for it
// forever, with its file open; the connection's close ends its sending too.
function whileConnected(socket) {
  const controller = new AbortController();
  const abort = () => controller.abort();
  if (socket.destroyed) abort();
  else socket.once('close', abort);
  return { signal: controller.signal, done: () => socket.off('close', abort) };
}

// Node answers a request it cannot parse (400, 431, 408) by itself, with none of the
// policy's headers; this answers the same codes with them. A socket that is still sending
// a response gets no second status line, only the close.
const kClientErrorCodes = { HPE_HEADER_OVERFLOW: 431, ERR_HTTP_REQUEST_TIMEOUT: 408 };
const kPolicyLines = Object.entries(POLICY_HEADERS).map(([n, v]) => `${n}: ${v}\r\n`).join('');

// A header's name (RFC 9110, 5.1).
const kToken = /^[!#$%&'*+.^_`|~0-9A-Za-z-]+$/;

function answerClientError(error, socket, responding) {
  if (socket.writable && !responding.has(socket) && error.code !== 'ECONNRESET') {
    const code = kClientErrorCodes[error.code] ?? 400;
    socket.write(`HTTP/1.1 ${code} ${STATUS_CODES[code]}\r\n${kPolicyLines}` +
                 'Content-Length: 0\r\nConnection: close\r\n\r\n');
  }
  socket.destroy();
}

function openInBrowser(url) {
  if (!process.env.DISPLAY && !process.env.WAYLAND_DISPLAY) {
    process.stderr.write('serve-web: no desktop to open the page on\n');
    return;
  }
  const child = spawn('xdg-open', [url], { stdio: 'ignore', detached: true });
  child.on('error', () => process.stderr.write('serve-web: xdg-open is not available\n'));
  child.unref();
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  let root;
  try {
    root = await realpath(options.folder);
    if (!(await stat(root)).isDirectory()) throw new Error('not a folder');
  } catch {
    usage(`${options.folder} is not a folder`);
  }
  const responding = new WeakSet();
  // Node's own 400 for a missing Host would carry no policy; the Host check answers it.
  const server = createServer({ requireHostHeader: false }, (req, res) => {
    // Node 18 (Debian 12's) passes on a header whose name is no token, which node 20's
    // parser refuses: refused here on either.
    if (!req.rawHeaders.every((field, i) => i % 2 === 1 || kToken.test(field))) {
      answerClientError({ code: 'HPE_INVALID_HEADER_TOKEN' }, req.socket, responding);
      return;
    }
    responding.add(req.socket);
    res.on('close', () => responding.delete(req.socket));
    const connection = whileConnected(req.socket);
    handle(root, server.address().port, req, res, connection.signal).catch(() => {
      if (!res.headersSent) sendStatus(res, 500);
      else res.destroy();
    }).finally(connection.done);
  });
  server.on('clientError', (error, socket) => answerClientError(error, socket, responding));
  // An Expect other than 100-continue, answered with the policy's headers too.
  server.on('checkExpectation', (req, res) => {
    setPolicy(res);
    sendStatus(res, 417, { Connection: 'close' });
  });
  server.on('error', (error) => {
    process.stderr.write(`serve-web: ${error.message}\n`);
    process.exit(1);
  });
  server.listen(options.port, '127.0.0.1', () => {
    const url = `http://127.0.0.1:${server.address().port}/`;
    process.stdout.write(`${url}\n`);
    if (options.open) openInBrowser(url);
  });
  const stop = () => {
    server.close(() => process.exit(0));
    server.closeAllConnections();
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main();
