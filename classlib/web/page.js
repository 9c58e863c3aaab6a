// The page's side of the web backend (declared for C++ in page.h). It only builds the
// DOM and reports input: the one waiting call of the program's loop is resumed with the
// id of what was clicked, and while the program runs (a click, its boxes) nothing on a
// form is taken, not even a script's click().
mergeInto(LibraryManager.library, {
  $CallformsPage__postset: 'CallformsPage.start();',
  $CallformsPage: {
    elements: null,  // made in start(): the library keeps only plain data
    waiter: null,
    icon: false,
    boxes: 0,
    setState: function (state) {
      document.documentElement.dataset.program = state;
    },
    // The page's own notice where the window goes: loading, a failed load, an ended
    // program. index.html holds the loading one, so that it shows before any script.
    notice: function (kind, lines) {
      var desktop = document.getElementById('desktop');
      var old = document.getElementById('notice');
      if (old) old.remove();
      if (!kind) return null;
      var notice = CallformsPage.make('div', 'notice ' + kind);
      notice.id = 'notice';
      notice.setAttribute('role', kind === 'failed' ? 'alert' : 'status');
      lines.forEach(function (line) { notice.append(CallformsPage.make('p', '', line)); });
      desktop.prepend(notice);
      return notice;
    },
    failLoad: function (lines) {
      CallformsPage.notice('failed', lines);
      CallformsPage.setState('failed');
    },
    progress: function (bytes, total) {
      var bar = document.getElementById('load-progress');
      var text = document.getElementById('load-bytes');
      if (!bar || !text) return;
      var kb = function (n) { return Math.ceil(n / 1024) + ' KB'; };
      if (total > 0) {
        bar.max = total;
        bar.value = Math.min(bytes, total);
      }
      text.textContent = total > 0 ? kb(bytes) + ' of ' + kb(total) : kb(bytes);
    },
    // Fetches and compiles the wasm as the loader would, counting its bytes on the way.
    // The length is known only when the server sends it unencoded.
    loadWasm: function (imports) {
      var page = CallformsPage;
      var file = wasmBinaryFile.replace(/^.*\//, '');
      return fetch(wasmBinaryFile, { credentials: 'same-origin' }).then(function (response) {
        if (!response.ok) {
          throw { lines: ['The program file ' + file + ' could not be loaded: the server answered ' +
                          response.status + ' ' + response.statusText + '.',
                          'Put every file of the web zip in the folder the server serves, then reload the page.'] };
        }
        var encoded = response.headers.get('Content-Encoding');
        var total = encoded ? 0 : Number(response.headers.get('Content-Length')) || 0;
        var source = response;
        if (response.body && typeof ReadableStream === 'function') {
          var reader = response.body.getReader();
          var bytes = 0;
          source = new Response(new ReadableStream({
            pull: function (controller) {
              return reader.read().then(function (chunk) {
                if (chunk.done) return controller.close();
                bytes += chunk.value.byteLength;
                page.progress(bytes, total);
                controller.enqueue(chunk.value);
              });
            },
          }), { headers: { 'Content-Type': 'application/wasm' } });
        }
        if (typeof WebAssembly.instantiateStreaming === 'function') return WebAssembly.instantiateStreaming(source, imports);
        return source.arrayBuffer().then(function (b) { return WebAssembly.instantiate(b, imports); });
      }).catch(function (e) {
        if (e && e.lines) throw e;
        if (e instanceof WebAssembly.CompileError || e instanceof WebAssembly.LinkError) {
          throw { lines: ['The program file ' + file + ' is damaged and cannot run (' + e.message + ').',
                          'Put a fresh copy of the web zip\'s files in the folder the server serves, then reload the page.'] };
        }
        throw { lines: ['The program file ' + file + ' stopped arriving: the connection to the server was lost.',
                        'Reload the page to try again.'] };
      });
    },
    // The program runs from here rather than from the loader, so that the page knows
    // when its main routine has returned, boxes and all. The loader is an async script,
    // so that the wasm compiles while the page is still parsed and laid out; the program
    // itself waits for the whole document.
    start: function () {
      var page = CallformsPage;
      page.elements = new Map();
      document.documentElement.dataset.loader = 'running';
      Module['instantiateWasm'] = function (imports, receive) {
        if (location.protocol === 'file:') {
          page.failLoad(['This page was opened from a file, and a browser does not load a program from a file.',
                         'Serve the folder instead: make run-web in the source tree, or node tools/serve-web.mjs <folder> ' +
                         'on the unpacked web zip, then open the address it prints.']);
        } else if (typeof WebAssembly !== 'object') {
          page.failLoad(['This browser cannot run WebAssembly, which the program is made of.']);
        } else {
#if !ASYNCIFY
          // Without ASYNCIFY the program suspends on its waiting imports' promises (JSPI):
          // they are wrapped before the instance is made, and main() when it is called.
          var waiting = [_callforms_page_next_event, _callforms_page_show_box];
          for (var m in imports) {
            for (var name in imports[m]) {
              if (waiting.indexOf(imports[m][name]) >= 0) imports[m][name] = new WebAssembly.Suspending(imports[m][name]);
            }
          }
#endif
          page.loadWasm(imports).then(function (result) { receive(result.instance); },
                                      function (e) { page.failLoad(e.lines); });
        }
        return {};
      };
      Module['onRuntimeInitialized'] = function () {
        page.notice(null);
        var done = function () { page.ended(); };
#if ASYNCIFY
        var main = function () { ccall('main', 'number', [], [], { async: true }).then(done, done); };
#else
        var main = function () { WebAssembly.promising(Module['asm']['main'])().then(done, done); };
#endif
        if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', main, { once: true });
        else main();
      };
    },
    // Closing the form ends the program, as on the desktop; the page says so and offers
    // a fresh start, which is a reload: the program's static state is not made twice.
    ended: function () {
      var notice = CallformsPage.notice('ended', ['The program has ended.']);
      var again = CallformsPage.make('button', 'restart', 'Start again');
      again.type = 'button';
      again.addEventListener('click', function () { location.reload(); });
      notice.append(again);
      CallformsPage.setState('ended');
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
    // Hands the input to the program's waiting loop. While nothing waits (a click runs,
    // a box shows) the input is dropped, as a desktop window drops it under a modal box.
    offer: function (id) {
      var resume = CallformsPage.waiter;
      if (!resume) return;
      CallformsPage.waiter = null;
      CallformsPage.setState('busy');
      resume(id);
    },
    make: function (tag, className, text) {
      var e = document.createElement(tag);
      if (className) e.className = className;
      if (text !== undefined) e.textContent = text;
      return e;
    },
    // A caption bar as a desktop window draws it: [icon] caption, close box. The icon is
    // the page's own, so that the class library names no file of the program.
    captionBar: function (id, caption, withIcon) {
      var bar = CallformsPage.make('div', 'caption-bar');
      var link = withIcon && document.querySelector('link[rel~="icon"]');
      if (link) {
        var icon = CallformsPage.make('img', 'icon');
        icon.src = link.href;
        icon.alt = '';
        bar.append(icon);
      }
      var text = CallformsPage.make('span', 'caption', caption);
      text.id = id;
      var close = CallformsPage.make('button', 'close-box');
      close.type = 'button';
      close.setAttribute('aria-label', 'Close');
      bar.append(text, close);
      return { bar: bar, close: close };
    },
    place: function (e, left, top, width, height) {
      e.style.left = left + 'px';
      e.style.top = top + 'px';
      e.style.width = width + 'px';
      e.style.height = height + 'px';
    },
  },

  callforms_page_line_height__deps: ['$CallformsPage'],
  callforms_page_line_height: function (font) {
    var probe = CallformsPage.make('div', '', 'Wg');
    var s = probe.style;
    s.position = 'absolute';
    s.visibility = 'hidden';
    s.whiteSpace = 'pre';
    s.lineHeight = 'normal';
    s.font = UTF8ToString(font);
    document.body.append(probe);
    var height = probe.getBoundingClientRect().height;
    probe.remove();
    return Math.round(height);
  },

  // A touch screen reports half as many pixels an inch again as CSS's 96, so that the
  // DPI rule scales the font and the buttons together to a size a finger can hit.
  callforms_page_pixels_per_inch: function () {
    return matchMedia('(pointer: coarse)').matches ? 144 : 96;
  },

  callforms_page_create_form__deps: ['$CallformsPage'],
  callforms_page_create_form: function (id, name, caption, width, height, color) {
    var page = CallformsPage;
    caption = UTF8ToString(caption);
    var form = page.make('section', 'form');
    form.dataset.name = UTF8ToString(name);
    form.setAttribute('aria-labelledby', 'caption-' + id);
    form.hidden = true;
    form.style.width = width + 'px';
    form.style.height = height + 'px';
    var top = page.captionBar('caption-' + id, caption, page.icon);
    // A desktop window's close box is not in its Tab order: Tab and Enter must not end
    // the program. It stays a button for the mouse and for assistive technology.
    top.close.tabIndex = -1;
    top.close.addEventListener('click', function () { page.offer(id); });
    var client = page.make('div', 'client');
    client.style.backgroundColor = UTF8ToString(color);
    form.append(top.bar, client);
    document.getElementById('desktop').append(form);
    page.elements.set(id, form);
    document.title = caption;
  },

  callforms_page_set_font__deps: ['$CallformsPage'],
  callforms_page_set_font: function (id, font, decoration, color) {
    var s = CallformsPage.elements.get(id).querySelector('.client').style;
    s.font = UTF8ToString(font);
    s.textDecoration = UTF8ToString(decoration);
    s.color = UTF8ToString(color);
  },

  // The first control takes the focus, as a desktop window gives it on showing.
  callforms_page_show__deps: ['$CallformsPage'],
  callforms_page_show: function (id) {
    var form = CallformsPage.elements.get(id);
    form.hidden = false;
    var first = form.querySelector('.control');
    if (first) first.focus({ preventScroll: true });
  },

  callforms_page_hide__deps: ['$CallformsPage'],
  callforms_page_hide: function (id) {
    CallformsPage.elements.get(id).hidden = true;
  },

  callforms_page_add_button__deps: ['$CallformsPage'],
  callforms_page_add_button: function (form, id, name, caption, left, top, width, height) {
    var page = CallformsPage;
    var button = page.make('button', 'control', UTF8ToString(caption));
    button.type = 'button';
    button.dataset.name = UTF8ToString(name);
    page.place(button, left, top, width, height);
    button.addEventListener('click', function () { page.offer(id); });
    page.elements.get(form).querySelector('.client').append(button);
    page.elements.set(id, button);
  },

  callforms_page_place__deps: ['$CallformsPage'],
  callforms_page_place: function (id, left, top, width, height) {
    CallformsPage.place(CallformsPage.elements.get(id), left, top, width, height);
  },

  callforms_page_remove__deps: ['$CallformsPage'],
  callforms_page_remove: function (id) {
    var e = CallformsPage.elements.get(id);
    if (!e) return;
    e.remove();
    CallformsPage.elements.delete(id);
  },

  callforms_page_use_icon__deps: ['$CallformsPage'],
  callforms_page_use_icon: function () {
    CallformsPage.icon = true;
  },

  callforms_page_next_event__deps: ['$CallformsPage'],
  callforms_page_next_event: function () {
    return CallformsPage.wait(function () {
      return new Promise(function (resolve) {
        CallformsPage.waiter = resolve;
        CallformsPage.setState('idle');
      });
    });
  },

  // OK, Enter, Escape and the close box dismiss it; Enter and Escape also when the
  // focus is on the dialog itself (after a click on the backdrop), and Tab goes round
  // its two buttons instead of leaving the page.
  callforms_page_show_box__deps: ['$CallformsPage'],
  callforms_page_show_box: function (error, caption, text) {
    var page = CallformsPage;
    var n = ++page.boxes;
    caption = UTF8ToString(caption);
    text = UTF8ToString(text);
    return page.wait(function () {
      return new Promise(function (resolve) {
        var box = page.make('dialog', error ? 'box error' : 'box');
        box.setAttribute('aria-labelledby', 'box-caption-' + n);
        box.setAttribute('aria-describedby', 'box-text-' + n);
        if (error) box.setAttribute('role', 'alertdialog');
        var top = page.captionBar('box-caption-' + n, caption, false);
        var message = page.make('p', 'text', text);
        message.id = 'box-text-' + n;
        var ok = page.make('button', 'ok', 'OK');
        ok.type = 'button';
        box.append(top.bar);
        if (error) {
          var row = page.make('div', 'message');
          var icon = page.make('span', 'icon');
          icon.setAttribute('aria-hidden', 'true');
          row.append(icon, message);
          box.append(row, ok);
        } else {
          box.append(message, ok);
        }

        var dismiss = function () { box.close(); };
        ok.addEventListener('click', dismiss);
        top.close.addEventListener('click', dismiss);
        box.addEventListener('keydown', function (e) {
          if (e.key === 'Escape' || (e.key === 'Enter' && e.target === box)) {
            e.preventDefault();
            dismiss();
          } else if (e.key === 'Tab') {
            e.preventDefault();
            var at = document.activeElement;
            var toClose = at === ok || (at !== top.close && !e.shiftKey);
            (toClose ? top.close : ok).focus();
          }
        });
        // The box is fixed in the viewport, yet focusing its OK may pan a small screen's
        // view; once it is dismissed the view is put back, and the focus returns to
        // what had it, scrolled into view if it is not.
        var back = document.activeElement;
        var scrollX = window.scrollX;
        var scrollY = window.scrollY;
        box.addEventListener('close', function () {
          box.remove();
          window.scrollTo(scrollX, scrollY);
          if (back && back.isConnected) back.focus();
          resolve();
        });
        document.body.append(box);
        box.showModal();
        ok.focus();
      });
    });
  },
});
