/**
 * Writes the synthetic word list (tests and benchmarks only; never shipped) to the given path.
 *
 *   node tools/run-ts.mjs tools/synthetic-dictionary/main.ts build/bench/englishtopwo-synthetic.json
 */
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";
import { buildSyntheticDictionary, serialiseDictionary } from "./syntheticDictionary";

const [path, ...rest] = process.argv.slice(2);
if (path === undefined || rest.length > 0) {
  console.error("usage: synthetic-dictionary <output.json>");
  process.exitCode = 2;
} else {
  const entries = buildSyntheticDictionary();
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, serialiseDictionary(entries));
  console.log(`${path}: ${entries.length} synthetic records`);
}
