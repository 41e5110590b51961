/**
 * Dictionary checker: validates a word list file against the format the tutor reads and prints
 * the figures the screens will see. Exit status 0 for a well-formed file, 1 for a malformed one,
 * 2 for a usage or read error.
 *
 *   node tools/run-ts.mjs tools/check-dictionary/main.ts <englishtopwo.json>
 */
import { readFileSync } from "node:fs";
import { basename } from "node:path";
import { readDictionary } from "../../src/typing/index";
import { dictionaryFigures, formatFigures } from "./dictionaryFigures";
import { formatProblem, validateDictionary } from "./validateDictionary";

/** Enough to locate a systematic fault without flooding the build log. */
const MAX_PROBLEMS_SHOWN = 50;

async function main(args: readonly string[]): Promise<number> {
  const [path, ...rest] = args;
  if (path === undefined || rest.length > 0) {
    console.error("usage: check-dictionary <dictionary.json>");
    return 2;
  }
  let bytes: Uint8Array;
  try {
    bytes = readFileSync(path);
  } catch (error) {
    console.error(`check-dictionary: cannot read ${path}: ${(error as Error).message}`);
    return 2;
  }
  const name = basename(path);
  const validation = validateDictionary(bytes);
  if (!validation.ok) {
    const { problems } = validation;
    console.error(`${name}: malformed dictionary (records and positions count from 0):`);
    for (const problem of problems.slice(0, MAX_PROBLEMS_SHOWN)) console.error(`  ${formatProblem(name, problem)}`);
    if (problems.length > MAX_PROBLEMS_SHOWN) console.error(`  ... and ${problems.length - MAX_PROBLEMS_SHOWN} more`);
    return 1;
  }
  // Read the text exactly as the screens do, so the figures are theirs.
  const read = await readDictionary(async () => ({ ok: true, text: async () => validation.text }));
  if (!read.ok) {
    console.error(`${name}: the tutor's reader refuses the file although it is well formed`);
    return 1;
  }
  console.log(`${name}: well formed`);
  for (const line of formatFigures(dictionaryFigures(read.records))) console.log(line);
  return 0;
}

process.exitCode = await main(process.argv.slice(2));
