/**
 * The page side of the underwater word-pool benchmark: the sea-animal game's own pool builder on
 * the synthetic list (without the once-per-list cache the screen adds). The runner reads the list
 * first, then times the first build in the page, as when the screen opens, then warmed-up builds.
 */
import { distinctMeanings, readDictionary } from "../../src/typing/index";
import { tokenizeWord } from "../../src/games/underwater/tokenize";
import { wordsFromRecords } from "../../src/games/underwater/wordPool";

let records: readonly unknown[] = [];

/** Reads the list; returns its record, distinct-meaning and pool counts. */
async function read(): Promise<{ records: number; distinct: number }> {
  const result = await readDictionary((path) => fetch(path, { cache: "no-store" }));
  if (!result.ok) throw new Error("read failed");
  records = result.records;
  return { records: records.length, distinct: distinctMeanings(records).length };
}

/** One build: its milliseconds and the pool size. */
function build(): { ms: number; pool: number } {
  const t = performance.now();
  const pool = wordsFromRecords(records);
  return { ms: performance.now() - t, pool: pool.length };
}

/** `runs` more builds, and as many passes that only split every distinct meaning. */
function repeat(runs: number): { builds: number[]; splitting: number[] } {
  const meanings = distinctMeanings(records);
  const builds: number[] = [];
  const splitting: number[] = [];
  for (let i = 0; i < runs; i++) {
    builds.push(build().ms);
    const t = performance.now();
    for (const meaning of meanings) tokenizeWord(meaning);
    splitting.push(performance.now() - t);
  }
  return { builds, splitting };
}

Object.assign(globalThis, { velmoraUnderwaterRead: read, velmoraUnderwaterBuild: build, velmoraUnderwaterRepeat: repeat });
