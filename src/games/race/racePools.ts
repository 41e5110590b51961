/**
 * The race's prompts: one list per level, each entry the whole text of one key of the layout.
 * The built-in lists stand until the word list offers key outputs of the right lengths.
 */
import { candidatesByDiscovery, poolsByLength, unshiftedKeyCandidates } from "../kit/index";
import { trimmedMeaning } from "../../typing/index";
import type { RaceLevelKey } from "./raceLevels";

export type RacePools = Readonly<Record<RaceLevelKey, readonly string[]>>;

const beginnerPool: readonly string[] = ["က", "ခ", "ဂ", "င", "စ", "တ", "ဒ", "န", "ပ", "ဖ", "မ", "လ", "ၥ", "ည", "ဎ"];

export const builtInRacePools: RacePools = {
  beginner: beginnerPool,
  easy: [...beginnerPool, "ၦ", "၊", "။", "ၩ", "ၪ", "ၫ"],
  medium: [
    "ၦ", "ၩ", "ၪ", "ၫ", "ၬ", "ၭ", "ၩ့", "ၪ့", "ၫ့", "ၧ", "ၨ", "ှူ", "ဗု", "ရွှ", "နီၪ",
  ],
  hard: [
    "ဖျိၩ့", "နီၪ", "ၠွ", "ရွှ", "ဗု", "ှူ", "လီၫ", "ဒ္ဓ", "ၩ့", "ၪ့", "ၫ့", "၊", "။",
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
 * show them, split by length; a level the list gives nothing keeps its built-in list.
 */
export function racePoolsFromDictionary(records: readonly unknown[]): RacePools {
  const found = candidatesByDiscovery(unshiftedKeyCandidates, meaningsOf(records));
  return poolsByLength(found, lengthRules, builtInRacePools);
}
