// The legend beside the window, "Reading the numbers": it marks the row of the box on
// screen, and loads its measuring (legend_measure.js, as <loader>-measure.js beside the
// loader) when asked to measure. The build puts it into the loader's file, so that the
// page fetches nothing more as it loads. Plain ES5, as the loader.
(function () {
  'use strict';
  var base = document.currentScript.src.replace(/\.js([?#].*)?$/, '');

  // The legend's contents are held out of the first frames (data-legend="held"), so that
  // laying them out does not delay the window: they follow in the frame after the
  // window's first one ("pagewindow"), or once the load has failed, and never later than
  // half a second in, so that on a slow network they show while the wasm is still coming.
  var root = document.documentElement;
  var release = function () { delete root.dataset.legend; };
  root.dataset.legend = 'held';
  setTimeout(release, 500);
  document.addEventListener('pagewindow', release, { once: true });
  document.addEventListener('pageloadfailed', release, { once: true });

  // The row of the box on screen is the current one (the build names each row by its
  // number). An error box, and no box, has none. Only an attribute changes, which the
  // page's style marks without moving anything; it is set as the box opens, so it is
  // found by id rather than by reading the table.
  var current = null;
  document.addEventListener('pagebox', function (e) {
    if (current) current.removeAttribute('aria-current');
    current = e.detail.open && !e.detail.error ? document.getElementById('legend-shows-' + e.detail.text) : null;
    if (current) current.setAttribute('aria-current', 'true');
  });

  function setUp() {
    var panel = document.getElementById('measure');
    if (!panel) return;
    var loading = false;
    document.getElementById('measure-run').addEventListener('click', function () {
      if (window.CallformsMeasure) {
        CallformsMeasure.run(base);
      } else if (!loading) {
        loading = true;
        var script = document.createElement('script');
        script.src = base + '-measure.js';
        script.onload = function () { CallformsMeasure.run(base); };
        script.onerror = function () {
          loading = false;
          script.remove();
          panel.classList.add('failed');
          document.getElementById('measure-status').textContent = 'The measuring\'s script ' +
            script.src.replace(/^.*\//, '') + ' could not be loaded. Put every file of the web zip in ' +
            'the folder the server serves, then try again.';
        };
        document.head.append(script);
      }
    });
    panel.hidden = false;
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();
})();
