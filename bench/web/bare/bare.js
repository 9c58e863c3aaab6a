// The bare page: the program's DOM, focus and one-box-at-a-time sequences in plain script,
// as the yardstick for the program's page. It runs in the program bundle's own page shell
// and stylesheet (bench/web/bare_bundle.mjs swaps only the script), and builds what the
// program builds in the same order, so that what differs is the program's wasm and glue.
'use strict';

const root = document.documentElement;
const designPpi = 120;
const designFontHeight = -13;
const designTextHeight = 16;
const clientColor = '#f0f0f0';
const buttons = [
  { name: 'Button1', caption: 'Bez szablonow', bounds: [24, 16, 113, 25], first: 1, last: 9 },
  { name: 'Button2', caption: 'Z szablonami', bounds: [24, 56, 113, 25], first: 10, last: 12 },
  { name: 'Button3', caption: '__closure', bounds: [24, 96, 113, 25], first: 14, last: 15 },
];
const formSize = [870, 640];

function mulDiv(a, b, c) {
  const q = Math.floor((Math.abs(a * b) + Math.floor(Math.abs(c) / 2)) / Math.abs(c));
  return (a * b < 0) !== (c < 0) ? -q : q;
}

function make(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

function captionBar(id, caption, withIcon) {
  const bar = make('div', 'caption-bar');
  const link = withIcon && document.querySelector('link[rel~="icon"]');
  if (link) {
    const icon = make('img', 'icon');
    icon.src = link.href;
    icon.alt = '';
    bar.append(icon);
  }
  const text = make('span', 'caption', caption);
  text.id = id;
  const close = make('button', 'close-box');
  close.type = 'button';
  close.setAttribute('aria-label', 'Close');
  bar.append(text, close);
  return { bar, close };
}

function place(e, [left, top, width, height]) {
  Object.assign(e.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
}

let boxes = 0;
function showBox(text) {
  return new Promise((resolve) => {
    const n = ++boxes;
    const box = make('dialog', 'box');
    box.setAttribute('aria-labelledby', `box-caption-${n}`);
    box.setAttribute('aria-describedby', `box-text-${n}`);
    const top = captionBar(`box-caption-${n}`, 'callforms', false);
    const message = make('p', 'text', text);
    message.id = `box-text-${n}`;
    const ok = make('button', 'ok', 'OK');
    ok.type = 'button';
    box.append(top.bar, message, ok);

    const dismiss = () => box.close();
    ok.addEventListener('click', dismiss);
    top.close.addEventListener('click', dismiss);
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' || (e.key === 'Enter' && e.target === box)) {
        e.preventDefault();
        dismiss();
      } else if (e.key === 'Tab') {
        e.preventDefault();
        const at = document.activeElement;
        const toClose = at === ok || (at !== top.close && !e.shiftKey);
        (toClose ? top.close : ok).focus();
      }
    });
    const back = document.activeElement;
    box.addEventListener('close', () => {
      box.remove();
      if (back && back.isConnected) back.focus({ preventScroll: true });
      resolve();
    });
    document.body.append(box);
    box.showModal();
    ok.focus();
  });
}

let running = false;
async function run(row) {
  if (running) return;
  running = true;
  root.dataset.program = 'busy';
  for (let v = row.first; v <= row.last; ++v) await showBox(String(v));
  running = false;
  if (root.dataset.program === 'busy') root.dataset.program = 'idle';
}

function lineHeight(font) {
  const probe = make('div', '', 'Wg');
  Object.assign(probe.style, { position: 'absolute', visibility: 'hidden', whiteSpace: 'pre', lineHeight: 'normal', font });
  document.body.append(probe);
  const height = probe.getBoundingClientRect().height;
  probe.remove();
  return Math.round(height);
}

function build() {
  // The page's loading notice goes as the program's does once its runtime is up.
  root.dataset.loader = 'running';
  document.getElementById('notice')?.remove();
  const font = `${-mulDiv(designFontHeight, 96, designPpi)}px "MS Sans Serif", sans-serif`;
  const measured = lineHeight(font);
  const form = make('section', 'form');
  form.dataset.name = 'Form1';
  form.setAttribute('aria-labelledby', 'caption-1');
  form.hidden = true;
  form.style.width = `${formSize[0]}px`;
  form.style.height = `${formSize[1]}px`;
  const top = captionBar('caption-1', 'Form1', true);
  const client = make('div', 'client');
  client.style.backgroundColor = clientColor;
  form.append(top.bar, client);
  document.getElementById('desktop').append(form);
  document.title = 'Form1';
  Object.assign(client.style, { font, textDecoration: 'none', color: '#000000' });
  for (const row of buttons) {
    const b = make('button', 'control', row.caption);
    b.type = 'button';
    b.dataset.name = row.name;
    place(b, row.bounds.map((v) => (measured === designTextHeight ? v : mulDiv(v, measured, designTextHeight))));
    b.addEventListener('click', () => run(row));
    client.append(b);
  }
  top.close.addEventListener('click', () => {
    if (running) return;
    form.remove();
    root.dataset.program = 'ended';
  });
  form.hidden = false;
  client.querySelector('.control').focus({ preventScroll: true });
  root.dataset.program = 'idle';
}

build();
