/**
 * The page side of the dictionary-read benchmark: each step timed separately with the app's own
 * reader and pool builders, on the word list the bench server answers at the app's path.
 */
import { DICTIONARY_PATH, distinctMeanings, keyMap, keyOutputsPresent, readDictionary, usableRecords } from "../../src/typing/index";

export type StepTimes = Record<string, number>;

async function oneRun(): Promise<StepTimes> {
  const times: StepTimes = {};
  let t = performance.now();
  const lap = (step: string): void => {
    const now = performance.now();
    times[step] = now - t;
    t = now;
  };

  const response = await fetch(DICTIONARY_PATH, { cache: "no-store" });
  const text = await response.text();
  lap("fetch and read the text");
  const parsed: unknown = JSON.parse(text);
  lap("JSON.parse");
  if (!Array.isArray(parsed)) throw new Error("not an array");

  const read = await readDictionary((path) => fetch(path, { cache: "no-store" }));
  lap("readDictionary (the app's whole read)");
  if (!read.ok) throw new Error("read failed");

  const usable = usableRecords(read.records);
  lap("usableRecords");
  const meanings = distinctMeanings(read.records);
  lap("distinctMeanings");
  const outputs = keyOutputsPresent(keyMap.values(), meanings);
  lap("keyOutputsPresent (all layout outputs)");

  times["records"] = read.records.length;
  times["usable"] = usable.length;
  times["distinct"] = meanings.length;
  times["outputs"] = outputs.length;
  return times;
}

/** Runs the steps `runs` times after one warm-up run and returns every run's times. */
export async function runBenchmark(runs: number): Promise<StepTimes[]> {
  await oneRun();
  const all: StepTimes[] = [];
  for (let i = 0; i < runs; i++) all.push(await oneRun());
  return all;
}

(globalThis as { velmoraBench?: typeof runBenchmark }).velmoraBench = runBenchmark;
