// What building a target of the web tree links, read from the build graph without building:
// each em++ link among the target's commands, and those of any other tree's build that
// one of them runs (`cmake --build <tree> --target ...`). `make run-web` builds the target
// callforms, which must link the program's two builds and the legend's timing Workers, and
// nothing else.
//
//   node check.mjs <ninja> <tree> <target> <link output>...
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';

const [ninja, tree, target, ...expected] = process.argv.slice(2);

function links(dir, targets) {
  const commands = execFileSync(ninja, ['-C', dir, '-t', 'commands', ...targets], { encoding: 'utf8' });
  const found = [];
  for (const line of commands.split('\n')) {
    for (const step of line.split(' && ')) {
      const words = step.trim().split(/\s+/);
      const build = words.indexOf('--build');
      if (build !== -1 && words[build + 2] === '--target') {
        const end = words.findIndex((w, i) => i > build + 2 && w.startsWith('-'));
        found.push(...links(words[build + 1], words.slice(build + 3, end === -1 ? undefined : end)));
      } else if (words.some((w) => w.endsWith('em++')) && !words.includes('-c') && words.includes('-o')) {
        found.push(path.resolve(dir, words[words.indexOf('-o') + 1]));
      }
    }
  }
  return found;
}

test(`${target} links ${expected.length} builds`, () => {
  assert.deepEqual(links(tree, [target]).sort(), expected.map((e) => path.resolve(tree, e)).sort());
});
