// The suite's fixtures, as a test runner's: one browser for the run, each bundle served
// once by tools/serve-web.mjs, and each case on a fresh page of its own, checked clean
// once the case is done and closed whatever happened:
//   pageCase     the program's page;
//   variantCase  a failure variant's page (a bundle of its own), skipped when not built;
//   faultCase    the program's page with files spoilt on their way (lib/faults.mjs).
// { chromium: true } marks a case that needs Chromium's emulation (devices, media,
// request interception), { skip: why } one that this run cannot make; the other options
// are openPage's.
import { test } from 'node:test';

import { launch } from '../../../../tools/browser/launch.mjs';
import { serve } from '../../../../tools/browser/serve.mjs';
import { openPage } from './page.mjs';
import { runSequence } from './sequence.mjs';

export function fixtures({ browserName, bundles, engine, expected }) {
  let browser;
  const servers = {};
  const withEngine = (url) => (engine ? `${url}?engine=${engine}` : url);
  async function urlOf(bundle) {
    servers[bundle] ??= serve(bundles[bundle]);
    return withEngine((await servers[bundle]).url);
  }
  const chromium = browserName === 'chromium';
  const skip = (bundle, needsChromium) => {
    if (needsChromium && !chromium) return 'needs Chromium\'s emulation';
    return bundles[bundle] ? false : `no ${bundle} bundle`;
  };

  // Opens url on a fresh page, runs body(page, opened), then checks that the page stayed
  // clean (unless clean is false: a page that cannot run the recorder).
  async function withPage(url, body, { clean = true, ...options } = {}) {
    const opened = await openPage(browser, url, options);
    try {
      await body(opened.page, opened);
      if (clean) await opened.checkClean();
    } finally {
      await opened.close();
    }
  }

  function variantCase(bundle, name, body, { chromium: needsChromium = false, skip: why = false, ...options } = {}) {
    test(name, { skip: why || skip(bundle, needsChromium) }, async () => withPage(await urlOf(bundle), body, options));
  }

  return {
    browserName, chromium, engine, bundles,
    start: async () => { browser = await launch(browserName); },
    stop: async () => {
      await browser?.close();
      await Promise.all(Object.values(servers).map(async (s) => (await s).close()));
    },
    withPage: (url, body, options) => withPage(url, body, options),
    variantCase,
    pageCase: (name, body, options) => variantCase('program', name, body, options),
    faultCase: (name, fault, body, options) => variantCase('program', name, body, { ...options, fault }),
    runSequence: (page, expectedButton, ways, options) => runSequence(page, expected.title, expectedButton, ways, options),
  };
}
