// The project's own static server (tools/serve-web.mjs) on a free port, for one bundle,
// for the browser suite and the web bench.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

const serveWeb = fileURLToPath(new URL('../serve-web.mjs', import.meta.url));

export function serve(folder, { timeout = 10000 } = {}) {
  const child = spawn(process.execPath, [serveWeb, folder], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => { child.kill(); reject(new Error(`no URL from the server for ${folder}`)); }, timeout);
    child.on('exit', (code) => { clearTimeout(timer); reject(new Error(`server for ${folder} exited with ${code}`)); });
    createInterface({ input: child.stdout }).once('line', (url) => {
      clearTimeout(timer);
      resolve({ url, close: () => new Promise((done) => { child.once('exit', done); child.kill(); }) });
    });
  });
}
