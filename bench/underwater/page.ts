/**
 * The page side of the underwater word-pool benchmark: the sea-animal game's own pool builder on
 * the synthetic list (without the once-per-list cache the screen adds), first in a fresh page,
 * as when the screen opens, and then warmed up.
 */
import { distinctMeanings, readDictionary } from "../../src/typing/index";
import { tokenizeWord } from "../../src/games/underwater/tokenize";
import { wordsFromRecords } from "../../src/games/underwater/wordPool";

export interface PoolTimes {
  readonly records: number;
  readonly distinct: number;
  readonly pool: number;
  /** The first build in this page, before the engine has optimised anything. */
  readonly first: number;
  /** Each later build. */
  readonly builds: number[];
  /** Splitting every distinct meaning, without the rest of the pool building. */
  readonly tokenizing: number[];
}

async function runBenchmark(runs: number): Promise<PoolTimes> {
  const read = await readDictionary((path) => fetch(path, { cache: "no-store" }));
  if (!read.ok) throw new Error("read failed");
  const meanings = distinctMeanings(read.records);

  let t = performance.now();
  const pool = wordsFromRecords(read.records);
  const first = performance.now() - t;

  const builds: number[] = [];
  const tokenizing: number[] = [];
  for (let i = 0; i < runs; i++) {
    t = performance.now();
    wordsFromRecords(read.records);
    builds.push(performance.now() - t);
    t = performance.now();
    for (const meaning of meanings) tokenizeWord(meaning);
    tokenizing.push(performance.now() - t);
  }
  return { records: read.records.length, distinct: meanings.length, pool: pool.length, first, builds, tokenizing };
}

(globalThis as { velmoraUnderwaterBench?: typeof runBenchmark }).velmoraUnderwaterBench = runBenchmark;
