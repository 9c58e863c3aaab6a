// The bare page: the program's page driven by plain script in place of the program's wasm,
// as the yardstick for the program's page. It runs in the program bundle's own page shell
// and stylesheet (bench/web/bare_bundle.mjs swaps only the loader for this, its data and
// page_dom.js, the DOM script the program's glue starts with), and makes the same calls on
// that script as the program does, in the same order. What it shows and where comes from
// bare_data.js, which the build makes from what the program must show and from the class
// library's own layout rules, so what differs is the program's wasm and glue.
'use strict';

// The legend is held as the program's page holds it (forms/legend.js), until the window
// has been on screen for a frame.
document.addEventListener('pagewindow', () => delete document.documentElement.dataset.legend, { once: true });

async function run() {
  const { expected, layout } = bareProgram;
  // The page's loading notice goes as the program's does once its runtime is up.
  document.documentElement.dataset.loader = 'running';
  PageDom.notice(null);

  const ppi = PageDom.pixelsPerInch();
  const font = layout.fonts[ppi];
  if (font === undefined) throw new Error(`the bare page's data has no font for ${ppi} pixels an inch`);
  const line = PageDom.lineHeight(font);
  const bounds = layout.bounds[line];
  if (bounds === undefined) throw new Error(`the bare page's data has no layout for a line of ${line} pixels`);

  const formId = 1;
  const [, , width, height] = expected.bounds;
  const form = PageDom.createForm(formId, layout.form_name, expected.form, width, height, layout.form_color, true);
  PageDom.setFont(form, font, layout.font_decoration, layout.font_color);
  const shows = new Map();
  expected.buttons.forEach((button, i) => {
    const id = formId + 1 + i;
    PageDom.addButton(form, id, button.name, button.caption, ...bounds[button.name]);
    shows.set(id, button.shows);
  });
  PageDom.show(form);

  // The program's loop: each click's boxes one at a time, until the form's close box.
  for (let id = await PageDom.nextEvent(); id !== formId; id = await PageDom.nextEvent()) {
    for (const text of shows.get(id)) await PageDom.showBox(false, expected.title, text);
  }
  form.remove();
  PageDom.ended();
}

run().catch((e) => PageDom.failLoad({ reason: 'bare', lines: [e.message] }));
