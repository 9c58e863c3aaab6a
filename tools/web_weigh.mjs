// What a browser fetches of the page, weighed: each file of the bundle's list once, raw
// and gzipped alone at level 9 as a server sends it, read from the bundle folder or from
// the web zip; and each engine's page, its own build and the files both engines share.
// The web bench and the figures of the web tree (tools/figures.mjs) weigh with it.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { zipEntries } from './zip_entries.mjs';

const weigh = (file, bytes) => ({ file, raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length });

// The zip's README and licences sit beside the page, which never loads them; a file of the
// list that is missing fails, since a total without it would look met.
export function weighBundle(bundle, { folder, zip = null }) {
  let read = (file) => readFileSync(path.join(folder, file));
  if (zip) {
    const entries = new Map(zipEntries(zip).map((e) => [e.name, e.bytes]));
    read = (file) => {
      if (!entries.has(file)) throw new Error(`${zip} holds no ${file}`);
      return entries.get(file);
    };
  }
  return bundle.files.map((file) => weigh(file, read(file))).sort((a, b) => b.gzip - a.gzip);
}

// A build's files end in -<engine>.<extension>; every other file is fetched by each page.
export function engineOf(bundle, file) {
  return Object.keys(bundle.engines).find((e) => new RegExp(`-${e}\\.\\w+$`).test(file)) ?? null;
}

export function pageWeights(bundle, files) {
  return Object.entries(bundle.engines).map(([engine, { maxGzippedBytes }]) => {
    const fetched = files.filter((f) => [null, engine].includes(engineOf(bundle, f.file)));
    return {
      engine,
      raw: fetched.reduce((n, f) => n + f.raw, 0),
      gzip: fetched.reduce((n, f) => n + f.gzip, 0),
      goal: maxGzippedBytes,
    };
  });
}
