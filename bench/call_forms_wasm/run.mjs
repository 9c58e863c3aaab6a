// What each call form costs in wasm, in every engine: runs both builds of the bench
// (wasm exceptions, JavaScript exceptions) RUNS times in each engine, one run after the
// other, each in a fresh process or browser, and prints per build a table of each form's
// time over the raw TCalleeMethod call's in the same run: the median of the runs, and
// how far the runs spread. Draws the chart.
//
//   node bench/call_forms_wasm/run.mjs --build <dir with call_forms_wasm*.js>
//        [--runs 5] [--rounds 15] [--batch-ms 20] [--engines node,chromium,firefox,jsc]
//        [--native <call_forms_bench>] [--chart docs/call-forms-wasm.svg] [--json <file>]
//   node bench/call_forms_wasm/run.mjs --from <file written by --json> [--chart ...]
//
// --native adds the x86-64 column from the native bench (Google Benchmark, medians).
// CALLFORMS_WEB_MODULES names another puppeteer-core's node_modules for the browsers.
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { kEngines } from './engines.mjs';
import { chart, table } from './report.mjs';

const { values } = parseArgs({
  options: {
    build: { type: 'string' },
    runs: { type: 'string', default: '5' },
    rounds: { type: 'string', default: '15' },
    'batch-ms': { type: 'string', default: '20' },
    engines: { type: 'string', default: Object.keys(kEngines).join(',') },
    native: { type: 'string' },
    chart: { type: 'string' },
    json: { type: 'string' },
    from: { type: 'string' },
  },
});
if (!values.build && !values.from) throw new Error('--build <folder of call_forms_wasm.js> is needed');

const kBuilds = [
  { id: 'wasm_eh', script: 'call_forms_wasm.js', name: "wasm's own exceptions" },
  { id: 'js_eh', script: 'call_forms_wasm_js_eh.js', name: 'exceptions in JavaScript' },
];

// One run's output: the clock's step and, per form, its label and ratio.
function parse(lines) {
  const run = { forms: [] };
  for (const line of lines) {
    const [key, ...fields] = line.split('\t');
    if (key === 'clock_us') run.clockUs = Number(fields[0]);
    if (key === 'batch_ms') run.batchMs = Number(fields[0]);
    if (key === 'form') {
      const [id, shows, label, ns, ratio] = fields;
      run.forms.push({ id, shows, label, ns: Number(ns), ratio: Number(ratio) });
    }
  }
  if (run.forms.length === 0) throw new Error(`no forms in the output:\n${lines.join('\n')}`);
  return run;
}

function nativeRatios(binary) {
  const result = spawnSync(binary, ['--benchmark_repetitions=5', '--benchmark_min_time=0.2',
                                    '--benchmark_enable_random_interleaving=true',
                                    '--benchmark_report_aggregates_only=true',
                                    '--benchmark_format=json'], { encoding: 'utf8' });
  if (result.status !== 0) throw new Error(`${binary}: ${result.stderr}`);
  const medians = {};
  for (const run of JSON.parse(result.stdout).benchmarks) {
    if (run.aggregate_name === 'median') medians[run.run_name] = run.real_time;
  }
  return Object.fromEntries(Object.entries(medians).map(([id, t]) => [id, t / medians.raw_method]));
}

async function measure() {
  // The bench's build installs puppeteer-core beside the scripts.
  process.env.CALLFORMS_WEB_MODULES ??= path.join(values.build, 'driver', 'node_modules');
  const engines = values.engines.split(',');
  for (const engine of engines) if (!kEngines[engine]) throw new Error(`unknown engine ${engine}`);
  const args = [values.rounds, values['batch-ms']];
  const results = { runs: Number(values.runs), load: [], builds: {} };
  for (const build of kBuilds) {
    results.builds[build.id] = {};
    for (const engine of engines) {
      const runs = [];
      for (let i = 0; i < results.runs; ++i) {
        results.load.push(loadavg()[0]);
        runs.push(parse(await kEngines[engine].run(path.join(values.build, build.script), args)));
        process.stderr.write(`${build.id} ${engine} run ${i + 1}/${results.runs}\n`);
      }
      results.builds[build.id][engine] = runs;
    }
  }
  results.native = values.native ? nativeRatios(values.native) : null;
  return results;
}

const results = values.from ? JSON.parse(readFileSync(values.from, 'utf8')) : await measure();
const { native } = results;
for (const build of kBuilds) {
  console.log(`\n### ${build.name}\n`);
  console.log(table(results.builds[build.id], native));
}
const load = results.load;
console.log(`\nload average over the runs: ${Math.min(...load).toFixed(1)} to ${Math.max(...load).toFixed(1)}`);
if (values.chart) {
  writeFileSync(values.chart, chart(kBuilds.map((b) => ({ ...b, engines: results.builds[b.id] })), native));
  console.log(`chart: ${values.chart}`);
}
if (values.json) writeFileSync(values.json, JSON.stringify(results, null, 1));
