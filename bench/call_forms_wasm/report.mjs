// The wasm call-form bench's table (Markdown) and chart (SVG), from the runs of run.mjs.
// A run is { clockUs, forms: [{ id, shows, label, ns, ratio }] }; an engine's entry is
// its runs; native, when given, maps a form's id to its x86-64 ratio.
import { kEngines } from './engines.mjs';

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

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
  const head = ['Shows', 'Call form', ...(native ? ['x86-64'] : []), ...names.map((e) => kEngines[e].name)];
  const lines = [`| ${head.join(' | ')} |`, `|${head.map((_, i) => (i === 1 ? '---' : '---:')).join('|')}|`];
  for (const row of rows) {
    const cells = names.map((e) => row.cells[e].median.toFixed(2));
    const x86 = native ? [native[row.id]?.toFixed(2) ?? '?'] : [];
    lines.push(`| ${row.shows} | ${row.label} | ${[...x86, ...cells].join(' | ')} |`);
  }
  const blank = native ? ['', ''] : [''];
  const raw = rows.find((r) => r.id === 'raw_method');
  lines.push(`| | raw TCalleeMethod call, ns | ${[...blank.slice(1), ...names.map((e) => raw.cells[e].ns.toFixed(2))].join(' | ')} |`);
  // How far the runs spread: (largest - smallest) over the median, for the typical row and
  // for the widest one.
  const spread = (e) => rows.map((r) => (r.cells[e].max - r.cells[e].min) / r.cells[e].median);
  lines.push(`| | spread of the runs, median row | ${[...blank.slice(1), ...names.map((e) => percent(median(spread(e))))].join(' | ')} |`);
  lines.push(`| | spread of the runs, widest row | ${[...blank.slice(1), ...names.map((e) => {
    const s = spread(e);
    const widest = s.indexOf(Math.max(...s));
    return `${percent(s[widest])} (${rows[widest].shows === '-' ? rows[widest].id : rows[widest].shows})`;
  })].join(' | ')} |`);
  lines.push(`| | clock step, µs | ${[...blank.slice(1), ...names.map((e) => String(engines[e][0].clockUs))].join(' | ')} |`);
  return lines.join('\n');
}

const kColours = { x86: '#555555', node: '#2e7d32', chromium: '#66bb6a', firefox: '#e65100', jsc: '#1565c0' };

function escape(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// Two panels, one per build, of a bar per engine for every form; a whisker spans the runs.
export function chart(builds, native) {
  const names = Object.keys(builds[0].engines);
  const series = [...(native ? ['x86'] : []), ...names];
  const bar = 4;
  const rowH = series.length * bar + 8;
  const labelW = 300;
  const panelW = 300;
  const gap = 50;
  const top = 86;
  const summaries = builds.map((b) => summarise(b.engines));
  const rows = summaries[0];
  const width = labelW + builds.length * (panelW + gap) + 20;
  const height = top + rowH * rows.length + 46;
  // The axis stops at 4: the rows past it allocate or leave wasm, and would flatten the rest.
  const axisMax = 4;
  const out = [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" font-family="sans-serif" font-size="12">`,
    `<rect width="${width}" height="${height}" fill="white"/>`,
    '<text x="10" y="22" font-size="15" font-weight="bold">What each call form costs in wasm, as a multiple of a raw TCalleeMethod call in the same run</text>',
  ];
  let legendX = 10;
  for (const s of series) {
    const text = s === 'x86' ? 'x86-64 (GCC -O3)' : kEngines[s].name;
    out.push(`<rect x="${legendX}" y="34" width="12" height="12" fill="${kColours[s]}"/>`);
    out.push(`<text x="${legendX + 17}" y="44">${escape(text)}</text>`);
    legendX += 30 + 7 * text.length;
  }
  summaries.forEach((summary, p) => {
    const x0 = labelW + p * (panelW + gap);
    const x = (ratio) => x0 + (panelW * Math.min(ratio, axisMax)) / axisMax;
    out.push(`<text x="${x0}" y="${top - 18}" font-weight="bold">${escape(builds[p].name)}</text>`);
    for (let tick = 0; tick <= axisMax; ++tick) {
      out.push(`<line x1="${x(tick)}" y1="${top - 8}" x2="${x(tick)}" y2="${top + rowH * rows.length}" stroke="${tick === 1 ? '#999' : '#ddd'}"/>`);
      if (tick > 0) out.push(`<text x="${x(tick)}" y="${top - 10}" font-size="10" text-anchor="middle">${tick}×</text>`);
    }
    summary.forEach((row, i) => {
      series.forEach((s, k) => {
        const y = top + i * rowH + 4 + k * bar;
        const cell = s === 'x86' ? { median: native[row.id], min: native[row.id], max: native[row.id] } : row.cells[s];
        out.push(`<rect x="${x0}" y="${y}" width="${(x(cell.median) - x0).toFixed(1)}" height="${bar - 0.5}" fill="${kColours[s]}"/>`);
        if (cell.max > cell.min && cell.min < axisMax) {
          out.push(`<line x1="${x(cell.min).toFixed(1)}" y1="${y + bar / 2}" x2="${x(cell.max).toFixed(1)}" y2="${y + bar / 2}" stroke="black" stroke-width="1"/>`);
        }
        if (cell.median > axisMax) {
          out.push(`<text x="${x(axisMax) + 3}" y="${y + bar}" font-size="9">${cell.median.toFixed(1)}</text>`);
        }
      });
    });
  });
  rows.forEach((row, i) => {
    const shows = row.shows === '-' ? '' : `${row.shows}  `;
    out.push(`<text x="${labelW - 10}" y="${top + i * rowH + rowH / 2 + 4}" text-anchor="end">${escape(shows + row.label)}</text>`);
  });
  out.push(`<text x="10" y="${height - 24}" fill="#555">The line through a bar spans the runs. Past 4× the bar stops and its median is written beside it.</text>`);
  out.push(`<text x="10" y="${height - 8}" fill="#555">Every row includes the loop and the call of the sink (first row). wasm: em++ 3.1.6, -O3, no link-time inlining.</text>`);
  out.push('</svg>');
  return `${out.join('\n')}\n`;
}
