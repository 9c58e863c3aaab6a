// The page's loader: picks the program's build for this browser before either is fetched,
// so that a browser downloads one wasm. A browser that can suspend wasm on a promise
// (JSPI) gets the build with wasm's own exceptions; the others get the ASYNCIFY build.
// "?engine=asyncify" asks for the ASYNCIFY build where both would run, which only costs
// the visitor some speed; the browser suite uses it to test that build in Chromium.
// index.html runs it as it parses the head (it is 0.3 KB and blocks nothing else there),
// so that the build is asked for before the page's first frame rather than after it.
(function () {
  var jspi = typeof WebAssembly === 'object' && typeof WebAssembly.Suspending === 'function' &&
             typeof WebAssembly.promising === 'function' &&
             new URLSearchParams(location.search).get('engine') !== 'asyncify';
  var engine = jspi ? 'jspi' : 'asyncify';
  // The builds are named after the loader: <loader>-<engine>.js and .wasm beside it.
  var base = document.currentScript.src.replace(/\.js([?#].*)?$/, '') + '-' + engine;
  document.documentElement.dataset.engine = engine;
  // The wasm downloads beside its loader, not after it.
  var wasm = document.createElement('link');
  wasm.rel = 'preload';
  wasm.as = 'fetch';
  wasm.type = 'application/wasm';
  wasm.crossOrigin = '';
  wasm.href = base + '.wasm';
  var script = document.createElement('script');
  script.async = true;
  script.src = base + '.js';
  document.head.append(wasm, script);
})();
