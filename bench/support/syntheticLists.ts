/**
 * Word lists for the benchmarks that show how a key press's work depends on the list's size: the
 * synthetic full-size list, and `times` such lists from successive seeds joined into one (their
 * meanings are almost all distinct, so every pool and exercise level grows with it).
 */
import { buildSyntheticDictionary, serialiseDictionary } from "../../tools/synthetic-dictionary/syntheticDictionary";
import type { DictionaryEntry } from "../../src/typing/index";
import { buildExerciseSets, type ExerciseSets } from "../../src/learn/lessonExercises";

export function syntheticRecords(times: number): DictionaryEntry[] {
  return Array.from({ length: times }, (_, copy) => buildSyntheticDictionary(4577 + copy)).flat();
}

export interface BenchList {
  /** The file text, as the app reads it. */
  readonly text: string;
  readonly records: number;
  /** The Learn Typing levels the list gives. */
  readonly sets: ExerciseSets;
}

export function benchList(times: number): BenchList {
  const records = syntheticRecords(times);
  return { text: serialiseDictionary(records), records: records.length, sets: buildExerciseSets(records) };
}
