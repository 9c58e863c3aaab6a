// The wasm call-form bench's table (Markdown) and chart (SVG), from the runs of run.mjs.
// A run is { clockUs, forms: [{ id, shows, label, ns, ratio }] }; an engine's entry is
// its runs; native, when given, maps a form's id to its x86-64 ratio.
import { median } from '../median.mjs';
import { kEngines } from './engines.mjs';

// Per form: the label, and per engine the median ratio over the runs and their range.
function summarise(engines) {
  const first = Object.values(engines)[0][0].forms;
  return first.map((form, i) => {
    const cells = {};
    for (const [engine, runs] of Object.entries(engines)) {
      const ratios = runs.map((run) => run.forms[i].ratio);
      cells[engine] = { median: median(ratios), min: Math.min(...ratios), max: Math.max(...ratios),
                        ns: median(runs.map((run) => run.forms[i].ns)) };
    }
    return { ...form, cells };
  });
}

const percent = (x) => `${Math.round(x * 100)} %`;

export function table(engines, native) {
  const rows = summarise(engines);
  const names = Object.keys(engines);
  const line = (cells) => `| ${cells.join(' | ')} |`;
  const head = ['Shows', 'Call form', ...(native ? ['x86-64'] : []), ...names.map((e) => kEngines[e].name)];
  const lines = [line(head), `|${head.map((_, i) => (i === 1 ? '---' : '---:')).join('|')}|`];
  for (const row of rows) {
    const x86 = native ? [native[row.id]?.toFixed(2) ?? '?'] : [];
    lines.push(line([row.shows, row.label, ...x86, ...names.map((e) => row.cells[e].median.toFixed(2))]));
  }
  // Below the forms, a line per figure of the engine; the x86-64 column has none.
  const footer = (label, cell) => lines.push(line(['', label, ...(native ? [''] : []), ...names.map(cell)]));
  const raw = rows.find((r) => r.id === 'raw_method');
  footer('raw TCalleeMethod call, ns', (e) => raw.cells[e].ns.toFixed(2));
  // How far the runs spread: (largest - smallest) over the median, for the typical row and
  // for the widest one.
  const spread = (e) => rows.map((r) => (r.cells[e].max - r.cells[e].min) / r.cells[e].median);
  footer('spread of the runs, median row', (e) => percent(median(spread(e))));
  footer('spread of the runs, widest row', (e) => {
    const s = spread(e);
    const widest = rows[s.indexOf(Math.max(...s))];
    return `${percent(Math.max(...s))} (${widest.shows === '-' ? widest.id : widest.shows})`;
  });
  footer('clock step, µs', (e) => String(engines[e][0].clockUs));
  return lines.join('\n');
}

const kColours = { x86: '#555555', node: '#2e7d32', chromium: '#66bb6a', firefox: '#e65100', jsc: '#1565c0' };

function escape(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

const rect = (x, y, w, h, fill) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${fill}"/>`;
const text = (x, y, body, attributes = '') => `<text x="${x}" y="${y}"${attributes}>${escape(body)}</text>`;
const line = (x1, y1, x2, y2, stroke) => `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="${stroke}"/>`;

// Two panels, one per build, of a bar per engine for every form; a whisker spans the runs.
export function chart(builds, native) {
  const series = [...(native ? ['x86'] : []), ...Object.keys(builds[0].engines)];
  const bar = 4;
  const rowH = series.length * bar + 8;
  // Past the axis, each engine's median is written beside the row, one column apiece.
  const overW = 30;
  const [labelW, panelW, gap, top] = [300, 300, 20 + overW * series.length, 90];
  const summaries = builds.map((b) => summarise(b.engines));
  const rows = summaries[0];
  const width = labelW + builds.length * (panelW + gap) + 20;
  const height = top + rowH * rows.length + 46;
  const bottom = top + rowH * rows.length;
  // The axis stops at 4: the rows past it allocate or leave wasm, and would flatten the rest.
  const axisMax = 4;
  const out = [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" font-family="sans-serif" font-size="12">`,
    rect(0, 0, width, height, 'white'),
    text(10, 22, 'What each call form costs in wasm, as a multiple of a raw TCalleeMethod call in the same run',
         ' font-size="15" font-weight="bold"'),
  ];
  let legendX = 10;
  for (const s of series) {
    const name = s === 'x86' ? 'x86-64 (GCC -O3)' : kEngines[s].name;
    out.push(rect(legendX, 34, 12, 12, kColours[s]), text(legendX + 17, 44, name));
    legendX += 30 + 7 * name.length;
  }
  summaries.forEach((summary, p) => {
    const x0 = labelW + p * (panelW + gap);
    const x = (ratio) => (x0 + (panelW * Math.min(ratio, axisMax)) / axisMax).toFixed(1);
    out.push(text(x0, top - 30, builds[p].name, ' font-weight="bold"'));
    for (let tick = 0; tick <= axisMax; ++tick) {
      out.push(line(x(tick), top - 6, x(tick), bottom, tick === 1 ? '#999' : '#ddd'));
      if (tick > 0) out.push(text(x(tick), top - 9, `${tick}×`, ' font-size="10" text-anchor="middle"'));
    }
    summary.forEach((row, i) => {
      series.forEach((s, k) => {
        const y = top + i * rowH + 4 + k * bar;
        const cell = s === 'x86' ? { median: native[row.id], min: 0, max: 0 } : row.cells[s];
        out.push(rect(x0, y, (x(cell.median) - x0).toFixed(1), bar - 0.5, kColours[s]));
        if (cell.max > cell.min && cell.min < axisMax) out.push(line(x(cell.min), y + bar / 2, x(cell.max), y + bar / 2, 'black'));
        if (cell.median > axisMax) {
          const over = ` font-size="10" fill="${kColours[s]}" font-weight="bold"`;
          out.push(text(Number(x(axisMax)) + 4 + k * overW, top + i * rowH + rowH / 2 + 4, cell.median.toFixed(1), over));
        }
      });
    });
  });
  rows.forEach((row, i) => {
    const label = row.shows === '-' ? row.label : `${row.shows}  ${row.label}`;
    out.push(text(labelW - 10, top + i * rowH + rowH / 2 + 4, label, ' text-anchor="end"'));
  });
  out.push(text(10, height - 24, 'The line through a bar spans the runs. Past 4× the bars stop and their medians are written beside them.',
                ' fill="#555"'));
  out.push(text(10, height - 8, 'Every row includes the loop and the call of the sink (first row). '
                + 'wasm: em++ 3.1.6, -O3, no link-time inlining.', ' fill="#555"'));
  out.push('</svg>');
  return `${out.join('\n')}\n`;
}
