#!/usr/bin/env node
// Serves one web bundle folder on 127.0.0.1 under the page's content security policy.
// Usage: node tools/serve-web.mjs <folder> [--port N] [--open]
// Prints exactly one line, the URL, once it listens. Node's own modules only.

import { createServer } from 'node:http';
import { spawn } from 'node:child_process';
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import path from 'node:path';

export const CSP = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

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

function inside(root, candidate) {
  const relative = path.relative(root, candidate);
  return relative === '' || (!relative.startsWith('..') && !path.isAbsolute(relative));
}

// Maps a request path to a file under root, or null. Encoded separators, NULs and dot
// segments are refused outright rather than normalised; symlinks must stay inside too.
async function resolveFile(root, rawUrl) {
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
  if (segments.some((s) => s === '..' || s === '.')) return null;
  let candidate = path.join(root, ...segments);
  if (!inside(root, candidate)) return null;
  try {
    let real = await realpath(candidate);
    if (!inside(root, real)) return null;
    let info = await stat(real);
    if (info.isDirectory()) {
      real = await realpath(path.join(real, 'index.html'));
      if (!inside(root, real)) return null;
      info = await stat(real);
    }
    return info.isFile() ? { file: real, size: info.size } : null;
  } catch {
    return null;
  }
}

function sendStatus(res, code, text, extra = {}) {
  res.writeHead(code, { 'Content-Type': 'text/plain; charset=utf-8', ...extra });
  res.end(`${text}\n`);
}

async function handle(root, req, res) {
  res.setHeader('Content-Security-Policy', CSP);
  res.setHeader('X-Content-Type-Options', 'nosniff');
  res.setHeader('Cache-Control', 'no-cache');
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    sendStatus(res, 405, 'Method Not Allowed', { Allow: 'GET, HEAD' });
    return;
  }
  const found = await resolveFile(root, req.url ?? '');
  if (found === null) {
    sendStatus(res, 404, 'Not Found');
    return;
  }
  const type = MIME[path.extname(found.file).toLowerCase()] ?? 'application/octet-stream';
  res.writeHead(200, { 'Content-Type': type, 'Content-Length': found.size });
  if (req.method === 'HEAD') {
    res.end();
    return;
  }
  const stream = createReadStream(found.file);
  stream.on('error', () => res.destroy());
  stream.pipe(res);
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
  const server = createServer((req, res) => {
    handle(root, req, res).catch(() => {
      if (!res.headersSent) sendStatus(res, 500, 'Internal Server Error');
      else res.destroy();
    });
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
