// The web bench's command line, checked before any browser starts: a wrong number fails
// at once rather than running some other count of rounds.
import { parseArgs } from 'node:util';

export const kDefaultRounds = 15;

export function benchOptions(args) {
  const { values } = parseArgs({
    args,
    options: {
      program: { type: 'string' },
      data: { type: 'string' },
      bare: { type: 'string' },
      rounds: { type: 'string', default: String(kDefaultRounds) },
      browser: { type: 'string', default: 'chromium' },
      json: { type: 'string' },
      zip: { type: 'string' },
      engine: { type: 'string' },
    },
  });
  if (!values.program) throw new Error('--program <bundle folder> is needed');
  if (!values.bare && !values.data) throw new Error('--data <bare_data.js> is needed to make the bare page');
  if (!/^[1-9]\d*$/.test(values.rounds)) throw new Error(`--rounds takes a whole number from 1 up, not ${values.rounds}`);
  return { ...values, rounds: Number(values.rounds) };
}
