// Each browser's path, flags and start-up, from browsers.json: the one source that the
// browser suite, the web bench (launch.mjs) and the speech cases (desktop.mjs) read.
import { readFileSync } from 'node:fs';

const table = JSON.parse(readFileSync(new URL('./browsers.json', import.meta.url), 'utf8'));

export function browser(name) {
  const b = table[name];
  if (!b || name === '//') throw new Error(`unknown browser ${name}`);
  return b;
}

// Chromium's flags: those of every start, then a visible window's, then root's.
export function chromiumArgs({ desktop = false } = {}) {
  const { args, desktopArgs, rootArgs } = browser('chromium');
  return [...args, ...(desktop ? desktopArgs : []), ...(process.getuid?.() === 0 ? rootArgs : [])];
}
