// The page's side of the web backend (declared for C++ in page.h): the program's load and
// start, and the seam's calls, their arguments converted for the page's own script
// (page_dom.js, PageDom), which builds the DOM and takes the input. The two waiting calls
// suspend the program on that script's promises.
mergeInto(LibraryManager.library, {
  $ClasslibPage__postset: 'ClasslibPage.start();',
  $ClasslibPage: {
    elements: null,  // made in start(): the library keeps only plain data
    icon: false,
    exports: null,  // the instance's, once made
    // The instance of the wasm that the loader fetched and compiled (ClasslibWasm), once
    // every byte of it has come; the bytes are counted on the loader's copy of the
    // response. The length is known only when the server sends it unencoded.
    loadWasm: function (imports) {
      var load = window.ClasslibWasm;
      var file = load.file;
      var lost = { reason: 'lost', file: file,
                   lines: ['The program file ' + file + ' stopped arriving: the connection to the server was lost.',
                           'Reload the page to try again.'] };
      return load.response.then(function (response) {
        if (!response.ok) {
          throw { reason: 'answer', file: file, status: response.status,
                  lines: ['The program file ' + file + ' could not be loaded: the server answered ' +
                          response.status + ' ' + response.statusText + '.'] };
        }
        var encoded = response.headers.get('Content-Encoding');
        var total = encoded ? 0 : Number(response.headers.get('Content-Length')) || 0;
        // Resolves true if the connection was lost before the end: a file cut off at a
        // section's end may even compile.
        var cut = Promise.resolve(false);
        if (response.body) {
          var reader = response.body.getReader();
          var bytes = 0;
          cut = (function next() {
            return reader.read().then(function (chunk) {
              if (chunk.done) return false;
              bytes += chunk.value.byteLength;
              PageDom.progress(bytes, total);
              return next();
            }, function () { return true; });
          })();
        }
        // The count ends first, so that a cut-off file is said to be lost, not damaged.
        return cut.then(function (cutOff) {
          if (cutOff) throw lost;
          return load.module;
        }).then(function (module) {
          var instance = new WebAssembly.Instance(module, imports);
          ClasslibPage.exports = instance.exports;
          return instance;
        });
      }).catch(function (e) {
        if (e && e.lines) throw e;
        if (e instanceof WebAssembly.CompileError || e instanceof WebAssembly.LinkError) {
          throw { reason: 'damaged', file: file, message: e.message,
                  lines: ['The program file ' + file + ' is damaged and cannot run (' + e.message + ').'] };
        }
        throw lost;
      });
    },
    // The program runs from here rather than from the loader, so that the page knows
    // when its main routine has returned, boxes and all. The glue is an async script,
    // so that the wasm compiles while the page is still parsed and laid out; the program
    // itself waits for the whole document.
    start: function () {
      var page = ClasslibPage;
      page.elements = new Map();
      document.documentElement.dataset.loader = 'running';
      Module['instantiateWasm'] = function (imports, receive) {
        if (location.protocol === 'file:') {
          PageDom.failLoad({ reason: 'file', lines: ['This page was opened from a file, and a browser does not ' +
                                                     'load a program from a file.'] });
        } else if (typeof WebAssembly !== 'object') {
          PageDom.failLoad({ reason: 'no-wasm',
                             lines: ['This browser cannot run WebAssembly, which the program is made of.'] });
        } else {
#if !ASYNCIFY
          // Without ASYNCIFY the program suspends on its waiting imports' promises (JSPI):
          // they are wrapped before the instance is made, and main() when it is called.
          var waiting = [_classlib_page_next_event, _classlib_page_show_box];
          for (var m in imports) {
            for (var name in imports[m]) {
              if (waiting.indexOf(imports[m][name]) >= 0) imports[m][name] = new WebAssembly.Suspending(imports[m][name]);
            }
          }
#endif
          page.loadWasm(imports).then(function (instance) { receive(instance); },
                                      function (e) { PageDom.failLoad(e); });
        }
        return {};
      };
      Module['onRuntimeInitialized'] = function () {
        PageDom.notice(null);
        var done = function () { PageDom.ended(); };
#if ASYNCIFY
        var main = function () { Module['ccall']('main', 'number', [], [], { async: true }).then(done, done); };
#else
        // A main that takes arguments is the wasm's __main_argc_argv (emscripten 3.1.6 still
        // exported it as main); the page gives it none.
        var entry = page.exports['__main_argc_argv'] || page.exports['main'];
        var main = function () { WebAssembly.promising(entry)().then(done, done); };
#endif
        if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', main, { once: true });
        else main();
      };
    },
    // The program waits on start()'s promise: unwound and rewound by ASYNCIFY, or
    // suspended on it by the engine, whose import hands the promise over as it is.
    wait: function (start) {
#if ASYNCIFY
      return Asyncify.handleAsync(start);
#else
      return start();
#endif
    },
  },

  classlib_page_line_height: function (font) {
    return PageDom.lineHeight(UTF8ToString(font));
  },

  classlib_page_pixels_per_inch: function () {
    return PageDom.pixelsPerInch();
  },

  classlib_page_number: function (text, length) {
    return Number(UTF8ToString(text, length));
  },

  classlib_page_create_form__deps: ['$ClasslibPage'],
  classlib_page_create_form: function (id, name, caption, width, height, color) {
    var form = PageDom.createForm(id, UTF8ToString(name), UTF8ToString(caption), width, height,
                                  UTF8ToString(color), ClasslibPage.icon);
    ClasslibPage.elements.set(id, form);
  },

  classlib_page_set_font__deps: ['$ClasslibPage'],
  classlib_page_set_font: function (id, font, decoration, color) {
    PageDom.setFont(ClasslibPage.elements.get(id), UTF8ToString(font), UTF8ToString(decoration),
                    UTF8ToString(color));
  },

  classlib_page_show__deps: ['$ClasslibPage'],
  classlib_page_show: function (id) {
    PageDom.show(ClasslibPage.elements.get(id));
  },

  classlib_page_hide__deps: ['$ClasslibPage'],
  classlib_page_hide: function (id) {
    PageDom.hide(ClasslibPage.elements.get(id));
  },

  classlib_page_add_button__deps: ['$ClasslibPage'],
  classlib_page_add_button: function (form, id, name, caption, left, top, width, height) {
    var elements = ClasslibPage.elements;
    elements.set(id, PageDom.addButton(elements.get(form), id, UTF8ToString(name), UTF8ToString(caption),
                                       left, top, width, height));
  },

  classlib_page_place__deps: ['$ClasslibPage'],
  classlib_page_place: function (id, left, top, width, height) {
    PageDom.place(ClasslibPage.elements.get(id), left, top, width, height);
  },

  classlib_page_remove__deps: ['$ClasslibPage'],
  classlib_page_remove: function (id) {
    var e = ClasslibPage.elements.get(id);
    if (!e) return;
    e.remove();
    ClasslibPage.elements.delete(id);
  },

  classlib_page_use_icon__deps: ['$ClasslibPage'],
  classlib_page_use_icon: function () {
    ClasslibPage.icon = true;
  },

  classlib_page_next_event__deps: ['$ClasslibPage'],
  classlib_page_next_event: function () {
    return ClasslibPage.wait(PageDom.nextEvent);
  },

  classlib_page_show_box__deps: ['$ClasslibPage'],
  classlib_page_show_box: function (error, caption, text) {
    caption = UTF8ToString(caption);
    text = UTF8ToString(text);
    return ClasslibPage.wait(function () { return PageDom.showBox(error, caption, text); });
  },
});
