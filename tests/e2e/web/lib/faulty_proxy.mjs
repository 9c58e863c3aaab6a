// A proxy in front of the project's own server (so the same files, types and policy)
// that spoils the files whose path matches the pattern, the way a network or a server does:
//   hold     sends the first half of the file, the rest once release() is called;
//   missing  answers 404;
//   abort    sends the first half, then drops the connection;
//   corrupt  sends the file with its bytes scrambled past the header.
// Every other request passes through unchanged; spoilt() names the last file spoilt. With
// report set, the page's policy also reports violations here, and reports() lists them.
import { createServer, get } from 'node:http';

export function faultyProxy(upstream, { pattern, fault, report = false }) {
  let spoilt = null;
  const spoils = (url) => {
    const target = url.split('?')[0];
    if (!fault || !pattern.test(target)) return false;
    spoilt = target.slice(target.lastIndexOf('/') + 1);
    return true;
  };
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  const reports = [];
  const server = createServer((req, res) => {
    if (req.url === '/csp-report') {
      let body = '';
      req.on('data', (c) => { body += c; });
      req.on('end', () => { reports.push(body); res.end(); });
      return;
    }
    const spoil = spoils(req.url);
    if (spoil && fault === 'missing') {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('Not Found\n');
      return;
    }
    get(new URL(req.url, upstream), (up) => {
      const headers = { ...up.headers };
      if (report && headers['content-security-policy']) headers['content-security-policy'] += '; report-uri /csp-report';
      if (!spoil) {
        res.writeHead(up.statusCode, headers);
        up.pipe(res);
        return;
      }
      const chunks = [];
      up.on('data', (c) => chunks.push(c));
      up.on('end', async () => {
        const bytes = Buffer.concat(chunks);
        const half = bytes.subarray(0, bytes.length >> 1);
        res.writeHead(up.statusCode, headers);
        if (fault === 'corrupt') {
          for (let i = 8; i < bytes.length; ++i) bytes[i] ^= 0x5a;
          res.end(bytes);
        } else if (fault === 'abort') {
          res.write(half, () => setImmediate(() => res.destroy()));
        } else if (fault === 'hold') {
          res.write(half);
          await released;
          res.end(bytes.subarray(half.length));
        }
      });
    }).on('error', () => res.destroy());
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      release,
      spoilt: () => spoilt,
      reports: () => [...reports],
      close: () => new Promise((done) => { server.close(done); server.closeAllConnections(); release(); }),
    }));
  });
}
