// The minimal plain page as a bundle folder: bench/web/plain/'s one HTML file, one small
// stylesheet and one script, with no legend, no notice and no shared DOM script. The
// script starts with its data: the window as the program's page drew it in this browser
// (read from its DOM, so that the two draw the same window and buttons) and each button's
// boxes from the bare page's data.
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.join(path.dirname(fileURLToPath(import.meta.url)), 'plain');

// In the program's page: its window, caption, client font and colour, and each button.
export function drawnForm() {
  const form = document.querySelector('section.form');
  const client = form.querySelector('.client');
  return {
    caption: form.querySelector('.caption').textContent,
    width: parseInt(form.style.width, 10),
    height: parseInt(form.style.height, 10),
    font: client.style.font,
    color: client.style.backgroundColor,
    buttons: [...client.querySelectorAll('button.control')].map((b) => ({
      name: b.dataset.name, caption: b.textContent,
      left: b.style.left, top: b.style.top, width: b.style.width, height: b.style.height,
    })),
  };
}

// bareData is bare_data.js's text: "var bareProgram = {...};".
export function makePlainBundle(form, bareData, icon, output) {
  const { expected } = JSON.parse(bareData.slice(bareData.indexOf('{'), bareData.lastIndexOf('}') + 1));
  const shows = Object.fromEntries(expected.buttons.map((b) => [b.name, b.shows]));
  if (form.buttons.map((b) => b.name).join() !== expected.buttons.map((b) => b.name).join()) {
    throw new Error(`the program drew the buttons ${form.buttons.map((b) => b.name)}, not those of its data`);
  }
  const data = { form, shows, title: expected.title };
  mkdirSync(output, { recursive: true });
  for (const file of ['index.html', 'plain.css']) copyFileSync(path.join(here, file), path.join(output, file));
  writeFileSync(path.join(output, 'plain.js'),
                `var plainPage = ${JSON.stringify(data)};\n${readFileSync(path.join(here, 'plain.js'), 'utf8')}`);
  copyFileSync(icon, path.join(output, 'plain.ico'));
  return output;
}
