// The page as the web backend draws it: the windows and their caption bars, the buttons,
// the modal box, the line probe, the page's notices and the program's state (the root's
// data-program: starting, idle, busy, failed, ended), and for the page's own scripts events
// on the document: "pagebox" as a box opens and closes, "pagewindow" once a window has
// been on screen for a frame, and "pageloadfailed" as the load fails, whose listeners may
// add advice to what the notice says. A plain script: the
// program's glue starts with it (--pre-js), and a page without the program loads it as it
// is, so that whatever drives the page builds the same DOM.
//
// Input goes to one waiting reader (nextEvent), as the id its element was made with; while
// nothing waits (a click runs, a box shows) it is dropped, as a desktop window drops it
// under a modal box, and nothing on a form is taken, not even a script's click().
var PageDom = (function () {
  'use strict';
  var waiter = null;
  var boxes = 0;
  // How long a box's live text waits to be written again: a screen reader must have
  // taken in the box by then, or it hears no change.
  var kLiveDelayMs = 100;

  function make(tag, className, text) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function setState(state) {
    document.documentElement.dataset.program = state;
  }

  // The page's own notice where the window goes: loading, a failed load, an ended
  // program. The page holds the loading one, so that it shows before any script.
  function notice(kind, lines) {
    var old = document.getElementById('notice');
    if (old) old.remove();
    if (!kind) return null;
    var e = make('div', 'notice ' + kind);
    e.id = 'notice';
    e.setAttribute('role', kind === 'failed' ? 'alert' : 'status');
    lines.forEach(function (line) { e.append(make('p', '', line)); });
    document.getElementById('desktop').prepend(e);
    return e;
  }

  // The load failed: failure { reason, file, status, message, lines }, where reason is
  // "file" (opened from a file), "no-wasm" (the browser has no WebAssembly), "answer" (the
  // server answered status), "lost" (the connection was lost), or "damaged" (the file
  // does not compile: message), and lines say so. The page's scripts hear it as
  // "pageloadfailed", detail { reason, file, status, message, advice }, and may append
  // lines to advice (how this page's files are to be served), which the notice adds.
  function failLoad(failure) {
    var detail = { reason: failure.reason, file: failure.file, status: failure.status,
                   message: failure.message, advice: [] };
    document.dispatchEvent(new CustomEvent('pageloadfailed', { detail: detail }));
    notice('failed', failure.lines.concat(detail.advice));
    setState('failed');
  }

  function progress(bytes, total) {
    var bar = document.getElementById('load-progress');
    var text = document.getElementById('load-bytes');
    if (!bar || !text) return;
    var kb = function (n) { return Math.ceil(n / 1024) + ' KB'; };
    if (total > 0) {
      bar.max = total;
      bar.value = Math.min(bytes, total);
    }
    text.textContent = total > 0 ? kb(bytes) + ' of ' + kb(total) : kb(bytes);
  }

  // Closing the form ends the program, as on the desktop; the page says so and offers
  // a fresh start, which is a reload: the program's static state is not made twice.
  function ended() {
    var e = notice('ended', ['The program has ended.']);
    var again = make('button', 'restart', 'Start again');
    again.type = 'button';
    again.addEventListener('click', function () { location.reload(); });
    e.append(again);
    setState('ended');
  }

  // Resolves with the id of the next input.
  function nextEvent() {
    return new Promise(function (resolve) {
      waiter = resolve;
      setState('idle');
    });
  }

  function offer(id) {
    var resume = waiter;
    if (!resume) return;
    waiter = null;
    setState('busy');
    resume(id);
  }

  // A caption bar as a desktop window draws it: [icon] caption, close box. A desktop
  // close box is not in the Tab order (Tab and Enter must not end the program or skip a
  // box's OK); it stays a button for the mouse and for assistive technology. The icon is
  // the page's own (its link rel=icon).
  function captionBar(id, caption, withIcon) {
    var bar = make('div', 'caption-bar');
    var link = withIcon && document.querySelector('link[rel~="icon"]');
    if (link) {
      var icon = make('img', 'icon');
      icon.src = link.href;
      icon.alt = '';
      bar.append(icon);
    }
    var text = make('span', 'caption', caption);
    text.id = id;
    var close = make('button', 'close-box');
    close.type = 'button';
    close.setAttribute('aria-label', 'Close');
    close.tabIndex = -1;
    bar.append(text, close);
    return { bar: bar, close: close };
  }

  function place(e, left, top, width, height) {
    e.style.left = left + 'px';
    e.style.top = top + 'px';
    e.style.width = width + 'px';
    e.style.height = height + 'px';
  }

  // One line of text in that CSS font, as a block of the page lays it out.
  function lineHeight(font) {
    var probe = make('div', '', 'Wg');
    var s = probe.style;
    s.position = 'absolute';
    s.visibility = 'hidden';
    s.whiteSpace = 'pre';
    s.lineHeight = 'normal';
    s.font = font;
    document.body.append(probe);
    var height = probe.getBoundingClientRect().height;
    probe.remove();
    return Math.round(height);
  }

  // A touch screen reports half as many pixels an inch again as CSS's 96, so that the
  // DPI rule scales the font and the buttons together to a size a finger can hit.
  function pixelsPerInch() {
    return matchMedia('(pointer: coarse)').matches ? 144 : 96;
  }

  // A window, hidden until shown; its close box offers the window's id.
  function createForm(id, name, caption, width, height, color, withIcon) {
    var form = make('section', 'form');
    form.dataset.name = name;
    form.setAttribute('aria-labelledby', 'caption-' + id);
    form.hidden = true;
    form.style.width = width + 'px';
    form.style.height = height + 'px';
    var top = captionBar('caption-' + id, caption, withIcon);
    top.close.addEventListener('click', function () { offer(id); });
    var client = make('div', 'client');
    client.style.backgroundColor = color;
    form.append(top.bar, client);
    document.getElementById('desktop').append(form);
    document.title = caption;
    return form;
  }

  function setFont(form, font, decoration, color) {
    var s = form.querySelector('.client').style;
    s.font = font;
    s.textDecoration = decoration;
    s.color = color;
  }

  // The first control takes the focus, as a desktop window gives it on showing.
  function show(form) {
    form.hidden = false;
    var first = form.querySelector('.control');
    if (first) first.focus({ preventScroll: true });
    requestAnimationFrame(function () {
      requestAnimationFrame(function () { document.dispatchEvent(new CustomEvent('pagewindow')); });
    });
  }

  function hide(form) {
    form.hidden = true;
  }

  function addButton(form, id, name, caption, left, top, width, height) {
    var button = make('button', 'control', caption);
    button.type = 'button';
    button.dataset.name = name;
    place(button, left, top, width, height);
    button.addEventListener('click', function () { offer(id); });
    form.querySelector('.client').append(button);
    return button;
  }

  // Tells the page's own scripts that a box has opened, with its text, or closed:
  // "pagebox" on the document, detail { open, error, text }.
  function announce(open, error, text) {
    document.dispatchEvent(new CustomEvent('pagebox', { detail: { open: open, error: error, text: text } }));
  }

  // A modal box, resolved when it is dismissed. OK, Enter, Escape and the close box
  // dismiss it; Enter and Escape also when the focus is on the dialog itself (after a
  // click on the backdrop). As a desktop message box, it has one Tab stop, its OK: the
  // close box is for the mouse, and Tab neither leaves the box nor reaches the page.
  function showBox(error, caption, text) {
    var n = ++boxes;
    return new Promise(function (resolve) {
      var box = make('dialog', error ? 'box error' : 'box');
      if (error) box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-labelledby', 'box-caption-' + n);
      box.setAttribute('aria-describedby', 'box-text-' + n);
      var top = captionBar('box-caption-' + n, caption, false);
      // The text is also a live region, named by the caption and written again once
      // the box is shown, since some screen readers speak a box only through that.
      var message = make('p', 'text', text);
      message.id = 'box-text-' + n;
      message.setAttribute('aria-live', 'assertive');
      message.setAttribute('aria-describedby', 'box-caption-' + n);
      // OK, which takes the focus, is described by the caption and the text too: a
      // screen reader that misses the box's own name and description as the focus moves
      // on (Orca 48 now and then, for an alert dialog) still reads OK's.
      var ok = make('button', 'ok', 'OK');
      ok.type = 'button';
      ok.setAttribute('aria-describedby', 'box-caption-' + n + ' box-text-' + n);
      box.append(top.bar);
      if (error) {
        var row = make('div', 'message');
        var icon = make('span', 'icon');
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
        } else if (e.key === 'Tab' || e.code === 'Tab') {  // WebKitGTK's Shift+Tab has no key name
          e.preventDefault();
          ok.focus();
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
        announce(false, !!error, text);
        window.scrollTo(scrollX, scrollY);
        if (back && back.isConnected) back.focus();
        resolve();
      });
      box.tabIndex = -1;
      // showModal focuses what has autofocus: one style and layout pass, where a focus()
      // after it would run a second over what the page changed in between.
      var first = error ? ok : box;
      first.autofocus = true;
      document.body.append(box);
      box.showModal();
      if (document.activeElement !== first) first.focus();
      announce(true, !!error, text);
      setTimeout(function () {
        message.textContent = text;
        if (document.activeElement === box) ok.focus();
      }, kLiveDelayMs);
    });
  }

  return {
    notice: notice, failLoad: failLoad, progress: progress, ended: ended, nextEvent: nextEvent,
    lineHeight: lineHeight, pixelsPerInch: pixelsPerInch, createForm: createForm,
    setFont: setFont, show: show, hide: hide, addButton: addButton, place: place,
    showBox: showBox,
  };
})();
