// The page's timing Worker (page_worker.cpp): a wasm that cannot be fetched, compiled or
// run ends the run, and the page says so.
Module['onAbort'] = function (what) {
  postMessage({ kind: 'failed', text: String(what) });
};
