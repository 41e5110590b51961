/**
 * The race's prompts: one list per level, each entry the whole text of one key of the layout.
 * The built-in lists stand until the word list offers key outputs of the right lengths. Texts
 * are written as escapes so that every code point is unambiguous in review.
 */
import { candidatesByDiscovery, poolsByLength, unshiftedKeyCandidates } from "../kit/index";
import { memoOnRecords, trimmedMeaning } from "../../typing/index";
import type { RaceLevelKey } from "./raceLevels";

export type RacePools = Readonly<Record<RaceLevelKey, readonly string[]>>;

const beginnerPool: readonly string[] = [
  "\u1000", "\u1001", "\u1002", "\u1004", "\u1005", "\u1010", "\u1012", "\u1014",
  "\u1015", "\u1016", "\u1019", "\u101C", "\u1065", "\u100A", "\u100E",
];

export const builtInRacePools: RacePools = {
  beginner: beginnerPool,
  easy: [...beginnerPool, "\u1066", "\u104A", "\u104B", "\u1069", "\u106A", "\u106B"],
  medium: [
    "\u1066", "\u1069", "\u106A", "\u106B", "\u106C", "\u106D",
    "\u1069\u1037", "\u106A\u1037", "\u106B\u1037", "\u1067", "\u1068",
    "\u103E\u1030", "\u1017\u102F", "\u101B\u103D\u103E", "\u1014\u102E\u106A",
  ],
  hard: [
    "\u1016\u103B\u102D\u1069\u1037", "\u1014\u102E\u106A", "\u1060\u103D", "\u101B\u103D\u103E",
    "\u1017\u102F", "\u103E\u1030", "\u101C\u102E\u106B", "\u1012\u1039\u1013",
    "\u1069\u1037", "\u106A\u1037", "\u106B\u1037", "\u104A", "\u104B",
  ],
};

/** Which key outputs suit each level, by their length in code points. */
const lengthRules: Readonly<Record<RaceLevelKey, (length: number) => boolean>> = {
  beginner: (length) => length === 1,
  easy: (length) => length <= 2,
  medium: (length) => length >= 2 && length <= 3,
  hard: () => true,
};

/** The meanings of the records in file order, trimmed, empty ones left out. */
function* meaningsOf(records: readonly unknown[]): Generator<string> {
  for (const record of records) {
    const meaning = trimmedMeaning(record);
    if (meaning !== "") yield meaning;
  }
}

/**
 * The pools from the word list: the unshifted keys' outputs in the order the meanings first
 * show them, split by length; a level the list gives nothing keeps its built-in list. Built once
 * per records list.
 */
export const racePoolsFromDictionary = memoOnRecords((records): RacePools => {
  const found = candidatesByDiscovery(unshiftedKeyCandidates, meaningsOf(records));
  return poolsByLength(found, lengthRules, builtInRacePools);
});
