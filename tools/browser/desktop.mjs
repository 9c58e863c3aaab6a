// A browser in a visible window of its own, on a fresh profile, for a screen reader to
// hear: prints its command line as JSON, having made the profile ready.
//
//   node desktop.mjs chromium|firefox|webkit <url> <profile folder>
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { browser, chromiumArgs } from './browsers.mjs';

export function desktopArgv(name, url, profile) {
  const { path: binary } = browser(name);
  if (name === 'chromium') return [binary, ...chromiumArgs({ desktop: true }), `--user-data-dir=${profile}`, url];
  if (name === 'firefox') {
    const prefs = Object.entries(browser(name).desktopPrefs)
      .map(([key, value]) => `user_pref(${JSON.stringify(key)}, ${JSON.stringify(value)});\n`);
    writeFileSync(path.join(profile, 'user.js'), prefs.join(''));
    return [binary, '--no-remote', '--profile', profile, url];
  }
  return [binary, url];
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [name, url, profile] = process.argv.slice(2);
  if (!profile) {
    console.error('usage: node desktop.mjs chromium|firefox|webkit <url> <profile folder>');
    process.exit(2);
  }
  process.stdout.write(`${JSON.stringify(desktopArgv(name, url, profile))}\n`);
}
