// A file spoilt on its way, the way a network or a server does, by the proxy in front of
// the project's own server (recorder.mjs), which forwards the browser's own request, so
// that the answer is the one the browser would get (compressed as it asks):
//   hold     sends the first half of the answer, the rest once release() is called;
//   missing  answers 404;
//   abort    sends the first half, then drops the connection;
//   corrupt  sends the file with its bytes scrambled past the header (decoded first, so
//            that the file itself is damaged rather than its encoding).
// Only the files whose path matches the pattern are spoilt; spoilt() names the last one,
// and encoding() the encoding the server sent it in (null for none). With plain, the
// server is asked for them unencoded, as from a server that compresses nothing.
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

const decoders = { br: brotliDecompressSync, gzip: gunzipSync };
export const decode = (bytes, encoding) => (encoding ? decoders[encoding](bytes) : bytes);

export function faults({ pattern, fault, plain = false } = {}) {
  let spoilt = null;
  let encoding = null;
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  return {
    spoilt: () => spoilt,
    encoding: () => encoding,
    release,
    // Whether the request's answer is spoilt; a 404 is answered at once, without upstream.
    spoils(req, res) {
      const target = req.url.split('?')[0];
      if (!fault || !pattern.test(target)) return false;
      spoilt = target.slice(target.lastIndexOf('/') + 1);
      if (plain) delete req.headers['accept-encoding'];
      if (fault === 'missing') {
        res.writeHead(404, { 'Content-Type': 'text/plain' });
        res.end('Not Found\n');
      }
      return true;
    },
    // Sends upstream's answer (its body whole in bytes) spoilt.
    async send(up, bytes, res) {
      encoding = up.headers['content-encoding'] ?? null;
      const half = bytes.subarray(0, bytes.length >> 1);
      if (fault === 'corrupt') {
        const plain = Buffer.from(decode(bytes, encoding));
        for (let i = 8; i < plain.length; ++i) plain[i] ^= 0x5a;
        const headers = { ...up.headers, 'content-length': plain.length };
        delete headers['content-encoding'];
        res.writeHead(up.statusCode, headers);
        res.end(plain);
        return;
      }
      res.writeHead(up.statusCode, up.headers);
      if (fault === 'abort') {
        res.write(half, () => setImmediate(() => res.destroy()));
      } else if (fault === 'hold') {
        res.write(half);
        await released;
        res.end(bytes.subarray(half.length));
      }
    },
  };
}
