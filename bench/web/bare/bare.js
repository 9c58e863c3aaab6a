// The bare page: the program's DOM and its one-box-at-a-time sequences in plain script,
// as the yardstick for the program's page.
'use strict';

const root = document.documentElement;
const designPpi = 120;
const designFontHeight = -13;
const designTextHeight = 16;
const buttons = [
  { name: 'Button1', caption: 'Bez szablonow', bounds: [24, 16, 113, 25], first: 1, last: 9 },
  { name: 'Button2', caption: 'Z szablonami', bounds: [24, 56, 113, 25], first: 10, last: 12 },
  { name: 'Button3', caption: '__closure', bounds: [24, 96, 113, 25], first: 14, last: 15 },
];

function mulDiv(a, b, c) {
  const q = Math.floor((Math.abs(a * b) + Math.floor(Math.abs(c) / 2)) / Math.abs(c));
  return (a * b < 0) !== (c < 0) ? -q : q;
}

let nextId = 0;
function element(tag, props = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (k === 'class') e.className = v;
    else if (k === 'text') e.textContent = v;
    else e.setAttribute(k, v);
  }
  e.append(...children);
  return e;
}

function captionBar(text) {
  const id = `caption-${++nextId}`;
  const close = element('button', { type: 'button', class: 'close-box', 'aria-label': 'Close' });
  const bar = element('div', { class: 'caption-bar' }, element('span', { class: 'caption', id, text }), close);
  return { bar, close, id };
}

function showBox(text) {
  return new Promise((resolve) => {
    const { bar, close, id } = captionBar('callforms');
    const textId = `text-${++nextId}`;
    const ok = element('button', { type: 'button', class: 'ok', text: 'OK' });
    const dialog = element('dialog', { class: 'box', 'aria-labelledby': id, 'aria-describedby': textId },
                           bar, element('p', { class: 'text', id: textId, text }), ok);
    const dismiss = () => dialog.close();
    ok.addEventListener('click', dismiss);
    close.addEventListener('click', dismiss);
    dialog.addEventListener('cancel', (event) => { event.preventDefault(); dismiss(); });
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === 'Escape') {
        event.preventDefault();
        dismiss();
      } else if (event.key === 'Tab') {
        event.preventDefault();
        (document.activeElement === ok ? close : ok).focus();
      }
    });
    dialog.addEventListener('close', () => { dialog.remove(); resolve(); }, { once: true });
    document.body.append(dialog);
    dialog.showModal();
    ok.focus();
  });
}

let running = false;
async function run(button, spec) {
  if (running) return;
  running = true;
  root.dataset.program = 'busy';
  for (let v = spec.first; v <= spec.last; ++v) await showBox(String(v));
  button.focus();
  running = false;
  if (root.dataset.program === 'busy') root.dataset.program = 'idle';
}

function measureLine(font) {
  const probe = element("span", { text: "Wg" });
  probe.style.font = font;
  probe.style.position = 'absolute';
  probe.style.visibility = 'hidden';
  document.body.append(probe);
  const height = Math.round(probe.getBoundingClientRect().height);
  probe.remove();
  return height;
}

function build() {
  const fontPx = -mulDiv(designFontHeight, 96, designPpi);
  const font = `${fontPx}px "MS Sans Serif", sans-serif`;
  const measured = measureLine(font);
  const { bar, close, id } = captionBar('Form1');
  const client = element('div', { class: 'client' });
  client.style.font = font;
  const form = element('section', { class: 'form', 'data-name': 'Form1', 'aria-labelledby': id }, bar, client);
  for (const spec of buttons) {
    const b = element('button', { type: 'button', class: 'control', 'data-name': spec.name, text: spec.caption });
    const [left, top, width, height] = spec.bounds.map((v) => measured === designTextHeight ? v : mulDiv(v, measured, designTextHeight));
    Object.assign(b.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
    b.addEventListener('click', () => run(b, spec));
    client.append(b);
  }
  close.addEventListener('click', () => {
    if (running) return;
    form.remove();
    root.dataset.program = 'ended';
  });
  document.getElementById('desktop').append(form);
  document.title = 'Form1';
  root.dataset.program = 'idle';
}

build();
