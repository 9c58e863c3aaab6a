// The page's loader: picks the program's build for this browser before either is fetched,
// so that a browser downloads one wasm. A browser that can suspend wasm on a promise
// (JSPI) gets the build with wasm's own exceptions; the others get the ASYNCIFY build.
// "?engine=asyncify" asks for the ASYNCIFY build where both would run, which only costs
// the visitor some speed; the browser suite uses it to test that build in Chromium.
// index.html runs it as it parses the head (it is small and blocks nothing else there),
// so that the build is asked for, and its wasm compiled, before the page's first frame
// rather than after it.
(function () {
  var jspi = typeof WebAssembly === 'object' && typeof WebAssembly.Suspending === 'function' &&
             typeof WebAssembly.promising === 'function' &&
             new URLSearchParams(location.search).get('engine') !== 'asyncify';
  var engine = jspi ? 'jspi' : 'asyncify';
  // The builds are named after the loader: <loader>-<engine>.js and .wasm beside it.
  var base = document.currentScript.src.replace(/\.js([?#].*)?$/, '') + '-' + engine;
  var root = document.documentElement;
  root.dataset.engine = engine;
  // The wasm is fetched and compiled from here, as the page is parsed, so that it compiles
  // while the page lays out its first frame and the glue is still on its way. The glue
  // counts the bytes on a copy of the response, makes the instance, and says what failed.
  if (location.protocol !== 'file:' && typeof WebAssembly === 'object') {
    var fetched = fetch(base + '.wasm', { credentials: 'same-origin' });
    var load = {
      file: base.replace(/^.*\//, '') + '.wasm',
      response: fetched.then(function (r) { return r.clone(); }),
      module: fetched.then(function (r) {
        if (!r.ok) return null;
        return typeof WebAssembly.compileStreaming === 'function'
                 ? WebAssembly.compileStreaming(r) : r.arrayBuffer().then(WebAssembly.compile);
      }),
    };
    // Should the glue never come, its failures are not the console's.
    load.response.catch(function () {});
    load.module.catch(function () {});
    window.ClasslibWasm = load;
  }
  var script = document.createElement('script');
  script.async = true;
  script.src = base + '.js';
  document.head.append(script);
})();
