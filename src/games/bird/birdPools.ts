/**
 * The bird game's texts from the word list: every single-key output that occurs in some meaning,
 * in order of first discovery, split by length into the three difficulties.
 */
import { memoOnRecords, trimmedMeaning } from "../../typing/index";
import { candidatesByDiscovery, gameKeyTexts, poolsByLength } from "../kit/index";
import { builtInPools, type BirdPools } from "./birdData";

const lengthRules = {
  easy: (length: number) => length === 1,
  medium: (length: number) => length <= 2,
  hard: () => true,
};

/** A difficulty the word list gives nothing keeps its built-in texts. Built once per records list. */
export const birdPoolsFromRecords = memoOnRecords((records): BirdPools => {
  const meanings = records.map(trimmedMeaning).filter((meaning) => meaning !== "");
  return poolsByLength(candidatesByDiscovery(gameKeyTexts, meanings), lengthRules, builtInPools);
});
