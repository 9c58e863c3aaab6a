// The legend beside the window, "Reading the numbers": it marks the row of the box on
// screen, and measures what each call form costs in this browser when asked. The build
// puts it into the loader's file, so that the page fetches nothing more as it loads; the
// measuring's Worker is fetched when the visitor asks for it. Plain ES5, as the loader.
(function () {
  'use strict';
  // The Workers lie beside the loader: <loader>-timing-<exception model>.js.
  var base = document.currentScript.src.replace(/\.js([?#].*)?$/, '');
  // The measuring build takes the exceptions of the program's build in this browser.
  var kModels = {
    jspi: { file: '-timing-wasm-eh.js', name: 'wasm\'s own exceptions' },
    asyncify: { file: '-timing-js-eh.js', name: 'exceptions caught in JavaScript' },
  };
  var kForms = 14;

  function rows() {
    return document.querySelectorAll('#legend tbody tr');
  }

  function rowOf(number) {
    var all = rows();
    for (var i = 0; i < all.length; ++i) {
      if (all[i].cells[0].textContent.trim() === number) return all[i];
    }
    return null;
  }

  // The row of the box on screen is the current one. An error box, and no box, has none.
  // Only an attribute changes, which the page's style marks without moving anything.
  document.addEventListener('pagebox', function (e) {
    var current = document.querySelectorAll('#legend tr[aria-current]');
    for (var i = 0; i < current.length; ++i) current[i].removeAttribute('aria-current');
    var row = e.detail.open && !e.detail.error ? rowOf(e.detail.text) : null;
    if (row) row.setAttribute('aria-current', 'true');
  });

  function make(tag, className, text) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  // The engine that runs this browser's wasm, read from its name as it gives it.
  function engineName() {
    var agent = navigator.userAgent;
    if (/Firefox\//.test(agent)) return 'SpiderMonkey (Firefox)';
    if (/Chrome\/|Chromium\//.test(agent)) return 'V8 (Chromium)';
    if (/AppleWebKit\//.test(agent)) return 'JavaScriptCore (WebKit)';
    return 'this browser\'s engine';
  }

  // A figure, and under it the rounds' range.
  function figure(cell, result) {
    var format = function (x) { return x.toFixed(2); };
    var value = make('data', 'ratio', format(result.ratio) + '×');
    value.value = String(result.ratio);
    cell.textContent = '';
    cell.append(value, make('span', 'spread', format(result.low) + '–' + format(result.high)));
  }

  // The column of the figures, made at the first run's end and filled again by each.
  function fill(results) {
    var table = document.querySelector('#legend table');
    var head = table.querySelector('thead tr');
    var heading = head.querySelector('.measured');
    if (!heading) {
      heading = make('th', 'measured', 'This browser: ');
      heading.scope = 'col';
      heading.append(make('span', 'unit', 'time over a raw TCalleeMethod call\'s'));
      head.append(heading);
    }
    var all = rows();
    for (var i = 0; i < all.length; ++i) {
      var cell = all[i].querySelector('.measured') || all[i].appendChild(make('td', 'measured'));
      var result = results[all[i].cells[0].textContent.trim()];
      if (result) figure(cell, result);
      else cell.textContent = '';
    }
  }

  function clock(us) {
    if (us >= 1000) return Math.round(us / 100) / 10 + ' ms';
    return (us < 10 ? us.toFixed(1) : Math.round(us)) + ' µs';
  }

  function describe(run) {
    return 'Measured by ' + run.engine + ' in a Worker of this page, in a build with ' + run.model +
      ', as this page\'s program runs here: ' + run.rounds + ' rounds of the ' + kForms +
      ' forms and the raw TCalleeMethod call, in a new order each round, each batch of calls ' +
      'lasting at least ' + Math.round(run.batchMs) + ' ms, as this browser\'s clock steps by ' +
      clock(run.clockUs) + '. Each figure is ' +
      'the median over the rounds of the form\'s time over the raw call\'s in the same round, ' +
      'with the rounds\' range under it. Near 1, a form costs what a raw TCalleeMethod call costs; ' +
      'under 1, the engine has made its call cheaper (it inlined the target); read no difference ' +
      'under about 0.3 between two rows, as the rounds spread that much on a busy machine.';
  }

  function setUp() {
    var panel = document.getElementById('measure');
    if (!panel) return;
    var run = document.getElementById('measure-run');
    var bar = document.getElementById('measure-progress');
    var status = document.getElementById('measure-status');
    var note = document.getElementById('measure-note');
    var busy = false;

    function end(text, failed) {
      busy = false;
      bar.hidden = true;
      run.removeAttribute('aria-disabled');
      status.textContent = text;
      panel.classList.toggle('failed', !!failed);
    }

    run.addEventListener('click', function () {
      if (busy) return;
      if (typeof WebAssembly !== 'object') {
        end('This browser cannot run WebAssembly, which the measuring is made of.', true);
        return;
      }
      if (typeof Worker !== 'function') {
        end('This browser has no Web Worker, in which the measuring runs so that the page goes on ' +
            'meanwhile. The program itself needs none.', true);
        return;
      }
      var model = kModels[document.documentElement.dataset.engine] || kModels.asyncify;
      var file = base + model.file;
      var started = performance.now();
      var results = {};
      var shown = { engine: engineName(), model: model.name };
      var worker = new Worker(file);
      busy = true;
      run.setAttribute('aria-disabled', 'true');
      panel.classList.remove('failed');
      bar.hidden = false;
      bar.removeAttribute('value');
      status.textContent = 'Measuring in this browser; it takes up to a minute. The window goes on meanwhile.';
      var fail = function (text) {
        worker.terminate();
        end(text, true);
      };
      worker.addEventListener('error', function (e) {
        e.preventDefault();
        fail('The measuring file ' + file.replace(/^.*\//, '') + ' could not be loaded or run. Put every ' +
             'file of the web zip in the folder the server serves, then reload the page.');
      });
      worker.addEventListener('message', function (e) {
        var m = e.data;
        if (m.kind === 'started') {
          shown.rounds = m.rounds;
          shown.batchMs = m.batchMs;
          shown.clockUs = m.clockUs;
        } else if (m.kind === 'progress') {
          bar.max = m.total;
          bar.value = m.done;
        } else if (m.kind === 'form') {
          results[m.shows] = m;
        } else if (m.kind === 'done') {
          worker.terminate();
          fill(results);
          note.textContent = describe(shown);
          note.hidden = false;
          run.textContent = 'Measure in this browser again';
          end('Measured in ' + Math.round((performance.now() - started) / 1000) + ' s.');
        } else if (m.kind === 'failed') {
          fail('The measuring stopped: ' + m.text);
        }
      });
    });
    panel.hidden = false;
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();
})();
