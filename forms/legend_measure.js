// The legend's measuring, which its script (legend.js) loads when the visitor first asks:
// runs the call-form timing (measure/page_worker.cpp) in a Worker, the page's
// build of this browser's exception model, shows how far it has got, and fills the
// legend's column with each form's time over a raw TCalleeMethod call's. Run again, it
// replaces the figures.
var CallformsMeasure = (function () {
  'use strict';
  // The Workers lie beside the loader: <loader>-timing-<exception model>.js.
  var kModels = {
    jspi: { file: '-timing-wasm-eh.js', name: 'wasm\'s own exceptions' },
    asyncify: { file: '-timing-js-eh.js', name: 'exceptions caught in JavaScript' },
  };
  var busy = false;

  function make(tag, className, text) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  // The engine that runs this browser's wasm, read from the name the browser gives.
  function engineName() {
    var agent = navigator.userAgent;
    if (/Firefox\//.test(agent)) return 'SpiderMonkey (Firefox)';
    if (/Chrome\/|Chromium\//.test(agent)) return 'V8 (Chromium)';
    if (/AppleWebKit\//.test(agent)) return 'JavaScriptCore (WebKit)';
    return 'this browser\'s engine';
  }

  // A figure, and under it the middle half of the rounds.
  function figure(cell, result) {
    var format = function (x) { return x.toFixed(2); };
    var value = make('data', 'ratio', format(result.ratio) + '×');
    value.value = String(result.ratio);
    cell.textContent = '';
    cell.append(value, make('span', 'spread', format(result.low) + '–' + format(result.high)));
  }

  // The column of the figures, made at the first run's end and filled again by each.
  function fill(results) {
    var head = document.querySelector('#legend thead tr');
    if (!head.querySelector('.measured')) {
      var heading = make('th', 'measured', 'This browser: ');
      heading.scope = 'col';
      heading.append(make('span', 'unit', 'time over a raw TCalleeMethod call\'s'));
      head.append(heading);
    }
    // A form's row by the id the build gives it, legend-shows-<number>, as legend.js finds it.
    var rows = document.querySelectorAll('#legend tbody tr');
    for (var i = 0; i < rows.length; ++i) {
      var cell = rows[i].querySelector('.measured') || rows[i].appendChild(make('td', 'measured'));
      var result = results[rows[i].id.replace('legend-shows-', '')];
      if (result) figure(cell, result);
      else cell.textContent = '';
    }
  }

  function clock(us) {
    if (Math.round(us) >= 1000) return Math.round(us / 100) / 10 + ' ms';
    return (us < 10 ? us.toFixed(1) : Math.round(us)) + ' µs';
  }

  // What was measured, how, and what a visitor may read from it.
  function describe(run) {
    return 'Measured by ' + run.engine + ' in a Worker of this page, in a build with ' + run.model +
      ', as this page\'s program runs here: ' + run.rounds + ' rounds of the 14 forms and the raw ' +
      'TCalleeMethod call, in a new order each round, each batch of calls lasting at least ' +
      Math.round(run.batchMs) + ' ms, as this browser\'s clock steps by ' + clock(run.clockUs) + '. ' +
      'Each figure is the median over the rounds of the form\'s time over the raw call\'s in the same ' +
      'round, and under it the range of the middle half of the rounds. Near 1, a form costs what a ' +
      'raw TCalleeMethod call costs; well under 1, the engine has made its call cheaper (it inlined ' +
      'the target); where two rows\' ranges overlap, read no difference between them: other work on ' +
      'the machine spreads the rounds, the more so where the clock is coarse.';
  }

  // base: the loader's URL without its .js, which the Workers' names start with.
  function run(base) {
    if (busy) return;
    var panel = document.getElementById('measure');
    var control = document.getElementById('measure-run');
    var bar = document.getElementById('measure-progress');
    var status = document.getElementById('measure-status');
    var note = document.getElementById('measure-note');
    var end = function (text, failed) {
      busy = false;
      bar.hidden = true;
      control.removeAttribute('aria-disabled');
      status.textContent = text;
      panel.classList.toggle('failed', !!failed);
    };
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
    var fail = function (text) {
      worker.terminate();
      end(text, true);
    };
    busy = true;
    control.setAttribute('aria-disabled', 'true');
    panel.classList.remove('failed');
    bar.hidden = false;
    bar.removeAttribute('value');
    status.textContent = 'Measuring in this browser; it takes up to a minute. The window goes on meanwhile.';
    worker.addEventListener('error', function (e) {
      e.preventDefault();
      fail('The measuring file ' + file.replace(/^.*\//, '') + ' could not be loaded or run. Put every ' +
           'file of the web zip in the folder the server serves, then try again.');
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
        control.textContent = 'Measure in this browser again';
        end('Measured in ' + Math.round((performance.now() - started) / 1000) + ' s.');
      } else if (m.kind === 'failed') {
        fail('The measuring stopped (' + m.text + '). If the server lacks a file of the web zip, put ' +
             'them all in the folder it serves, then try again.');
      }
    });
  }

  return { run: run };
})();
