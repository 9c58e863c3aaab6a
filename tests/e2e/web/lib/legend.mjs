// The README's "Reading the numbers" as the build makes the page's legend of it
// (tools/page/text.mjs, through markdown-it), and its heading.
import { readFileSync } from 'node:fs';

import { kLegendHeading, legendHtml } from '../../../../tools/page/text.mjs';

const readme = new URL('../../../../README.md', import.meta.url);

export const readmeLegend = () => ({ html: legendHtml(readFileSync(readme, 'utf8')), heading: kLegendHeading });

// A legend row's box number, from the id the build gives it (legend-shows-<number>), as
// the page's own scripts find it.
const kRowId = 'legend-shows-';

// The legend's rows as the page shows them: which are current (aria-current other than
// "false"), how the first cell of a current row and of another row look, where each row
// lies, and where the page is scrolled.
function legendMarks(rowId) {
  const shows = (r) => (r.id.startsWith(rowId) ? r.id.slice(rowId.length) : null);
  const rows = [...document.querySelectorAll('#legend tbody tr')];
  const isCurrent = (r) => r.hasAttribute('aria-current') && r.getAttribute('aria-current') !== 'false';
  const look = (r) => {
    const s = r && getComputedStyle(r.cells[0]);
    return s ? `${s.backgroundColor} ${s.boxShadow} ${s.outlineStyle} ${s.color}` : null;
  };
  const current = rows.filter(isCurrent);
  return {
    current: current.map(shows),
    currentLook: look(current[0]),
    otherLook: look(rows.find((r) => !isCurrent(r))),
    rows: rows.map((r) => {
      const b = r.getBoundingClientRect();
      return [b.left, b.top, b.width, b.height].map(Math.round).join(' ');
    }),
    scroll: [scrollX, scrollY],
  };
}

export const legendState = (page) => page.evaluate(legendMarks, kRowId);

// What the legend's measuring shows: its control, whether it runs, its status and note,
// the column's heading and each row's figure with the middle half of its rounds.
function measuring(rowId) {
  const text = (id) => document.getElementById(id)?.textContent.replace(/\s+/g, ' ').trim() ?? null;
  const bar = document.getElementById('measure-progress');
  return {
    control: document.getElementById('measure-run')?.textContent ?? null,
    running: document.getElementById('measure-run')?.getAttribute('aria-disabled') === 'true',
    progress: bar && !bar.hidden && bar.getClientRects().length > 0 ? { value: bar.value, max: bar.max } : null,
    failed: document.getElementById('measure')?.classList.contains('failed') ?? false,
    status: text('measure-status'),
    note: text('measure-note'),
    headings: [...document.querySelectorAll('#legend thead th.measured')].map((h) => h.textContent.replace(/\s+/g, ' ').trim()),
    figures: [...document.querySelectorAll('#legend tbody tr')].map((r) => {
      const cells = r.querySelectorAll('td.measured');
      const value = cells[0]?.querySelector('data');
      const [low, high] = (cells[0]?.querySelector('.spread')?.textContent ?? '').split('–').map(Number);
      return { row: r.id.startsWith(rowId) ? r.id.slice(rowId.length) : null, cells: cells.length,
               ratio: value ? Number(value.value) : null, shown: value?.textContent ?? null, low, high };
    }),
  };
}

export const measureState = (page) => page.evaluate(measuring, kRowId);
