// The page's timing Worker (page_worker.cpp) fetches its wasm itself, so that a file the
// server lacks, or one that does not compile, ends the run with a message that names it;
// any other abort ends it too. The page says so.
Module['instantiateWasm'] = function (imports, receive) {
  // The wasm is named after this Worker's script, beside it.
  var url = self.location.href.replace(/\.js([?#].*)?$/, '.wasm');
  var file = url.replace(/[?#].*$/, '').replace(/^.*\//, '');
  fetch(url, { credentials: 'same-origin' }).then(function (response) {
    if (!response.ok) throw new Error('the server answered ' + response.status + ' for ' + file);
    return response.arrayBuffer();
  }).then(function (bytes) {
    return WebAssembly.instantiate(bytes, imports);
  }).then(function (result) {
    receive(result.instance, result.module);
  }, function (e) {
    postMessage({ kind: 'failed', text: file + ': ' + e.message });
  });
  return {};
};
Module['onAbort'] = function (what) {
  postMessage({ kind: 'failed', text: String(what) });
};
