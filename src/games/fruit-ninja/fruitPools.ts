import { distinctMeanings, memoOnRecords } from "../../typing/index";
import { candidatesByDiscovery, poolsByLength, unshiftedKeyCandidates } from "../kit/index";
import { builtInPools } from "./builtInPools";
import type { Difficulty } from "./tables";

export type FruitPools = Readonly<Record<Difficulty, readonly string[]>>;

const lengthRules: Readonly<Record<Difficulty, (length: number) => boolean>> = {
  easy: (length) => length === 1,
  medium: (length) => length <= 2,
  hard: () => true,
};

/**
 * The three pools from the word list's records: the unshifted keys' outputs that its meanings
 * use, in order of first discovery, split by length; a level left empty keeps its built-in pool.
 * Built once per records list.
 */
export const poolsFromRecords = memoOnRecords((records): FruitPools => {
  const found = candidatesByDiscovery(unshiftedKeyCandidates, distinctMeanings(records));
  return poolsByLength(found, lengthRules, builtInPools);
});

/**
 * What a game draws from: the easy pool, then the medium pool above easy, then the hard pool at
 * hard. Repeats stay, so a text in several pools comes up more often.
 */
export function playingPool(pools: FruitPools, difficulty: Difficulty): readonly string[] {
  if (difficulty === "easy") return pools.easy;
  if (difficulty === "medium") return [...pools.easy, ...pools.medium];
  return [...pools.easy, ...pools.medium, ...pools.hard];
}
