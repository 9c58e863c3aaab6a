// The minimal plain page: one script that draws the program's window and its three
// buttons and shows the same boxes, with nothing around them. The bench puts the data
// (plainPage: the window as the program drew it, the buttons' sequences) before it.
function make(tag, className, text) {
  const e = document.createElement(tag);
  e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

function captionBar(caption, icon) {
  const bar = make('div', 'caption-bar');
  if (icon) {
    const img = make('img', 'icon');
    img.src = 'plain.ico';
    img.alt = '';
    img.width = img.height = 16;
    bar.append(img);
  }
  const close = make('button', 'close-box', '\u00d7');
  close.setAttribute('aria-label', 'Close');
  close.tabIndex = -1;
  bar.append(make('span', 'caption', caption), close);
  return { bar, close };
}

function showBox(text) {
  return new Promise((resolve) => {
    const box = make('dialog', 'box');
    const { bar, close } = captionBar(plainPage.title, false);
    const ok = make('button', 'ok', 'OK');
    box.append(bar, make('p', 'text', text), ok);
    ok.addEventListener('click', () => box.close());
    close.addEventListener('click', () => box.close());
    box.addEventListener('close', () => { box.remove(); resolve(); });
    document.body.append(box);
    box.showModal();
    ok.focus();
  });
}

const { form: drawn, shows } = plainPage;
const form = make('section', 'form');
form.style.width = drawn.width + 'px';
form.style.height = drawn.height + 'px';
const client = make('div', 'client');
client.style.font = drawn.font;
client.style.backgroundColor = drawn.color;
form.append(captionBar(drawn.caption, true).bar, client);
let busy = false;
for (const b of drawn.buttons) {
  const button = make('button', 'control', b.caption);
  button.dataset.name = b.name;
  Object.assign(button.style, { left: b.left, top: b.top, width: b.width, height: b.height });
  button.addEventListener('click', async () => {
    if (busy) return;
    busy = true;
    for (const text of shows[b.name]) await showBox(text);
    busy = false;
    button.focus();
  });
  client.append(button);
}
document.body.append(form);
form.querySelector('.control').focus();
document.documentElement.dataset.program = 'idle';
