// The README's "Reading the numbers" table, each cell as plain text, as the page's legend
// must show it.
import { readFileSync } from 'node:fs';

const readme = new URL('../../../../README.md', import.meta.url);

export function readmeLegend() {
  const text = readFileSync(readme, 'utf8');
  const section = text.split(/^## /m).find((s) => s.startsWith('Reading the numbers\n'));
  if (!section) throw new Error('README.md has no section "Reading the numbers"');
  const cells = (line) => line.trim().replace(/^\||\|$/g, '').split('|')
    .map((c) => c.replace(/`|\*\*/g, '').replace(/\s+/g, ' ').trim());
  return section.split('\n').filter((l) => l.startsWith('|') && !/^\|[\s|:-]+\|$/.test(l.trim())).map(cells);
}
