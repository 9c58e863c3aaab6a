// The page's bundle as forms/web_bundle.json describes it, for the scripts as for the build
// (cmake/web_bundle.cmake): the program's name, the files of the folder that a page may
// fetch as it loads and those it fetches only when asked, with that name in place of
// @PROGRAM@, and each engine's limit.
import { readFileSync } from 'node:fs';

const json = JSON.parse(readFileSync(new URL('../forms/web_bundle.json', import.meta.url), 'utf8'));
const named = (files) => files.map((f) => f.replaceAll('@PROGRAM@', json.program));
export const bundle = { ...json, files: named(json.files), onDemand: named(json.onDemand) };

// The loader is <program>.js, and each engine's build <program>-<engine>.js and .wasm.
export const programFile = (extension) => `${bundle.program}.${extension}`;
export const buildFile = (engine, extension) => `${bundle.program}-${engine}.${extension}`;
