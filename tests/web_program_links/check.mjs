// What building a target of the web tree links, read from ninja's build graph without
// building: every file that the target needs (`ninja -t inputs`), kept where ninja makes it
// with an executable's link rule (`ninja -t targets all`). Both tools print a path a line,
// so a path with spaces or any other letter is read whole. `make run-web` builds the
// target callforms, which must link the program's two engines and the legend's timing
// Workers, and nothing else.
//
//   node check.mjs <ninja> <tree> <target> <link output>...
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';

const [ninja, tree, target, ...expected] = process.argv.slice(2);

const lines = (...args) =>
  execFileSync(ninja, ['-C', tree, '-t', ...args], {
    encoding: 'utf8',
    maxBuffer: 1 << 26,
    stdio: ['ignore', 'pipe', 'pipe'],
  })
    .split('\n')
    .filter((line) => line !== '');

// Ninja 1.12 quotes a path for the shell unless told not to; 1.11 knows no such option.
function inputs(name) {
  try {
    return lines('inputs', '--no-shell-escape', name);
  } catch {
    return lines('inputs', name);
  }
}

function links(name) {
  const linked = new Set();
  for (const line of lines('targets', 'all')) {
    const at = line.lastIndexOf(': ');
    if (line.slice(at + 2).startsWith('CXX_EXECUTABLE_LINKER__')) {
      linked.add(path.resolve(tree, line.slice(0, at)));
    }
  }
  return inputs(name).map((file) => path.resolve(tree, file)).filter((file) => linked.has(file));
}

test(`${target} links ${expected.length} builds`, () => {
  const found = links(target);
  assert.ok(found.length > 0, `ninja names no link among what ${target} needs`);
  assert.deepEqual(found.sort(), expected.map((e) => path.resolve(tree, e)).sort());
});
