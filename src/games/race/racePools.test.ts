import { describe, expect, it } from "vitest";
import { reverseKeyMap } from "../kit/index";
import { builtInRacePools, racePoolsFromDictionary } from "./racePools";
import { raceLevelKeys } from "./raceLevels";

// Meanings of the shipped starter list, and one whole key output from the built-in prompts.
const ABACK = "လၧခဲၫ့"; // holds the outputs of "h" (U+1037), "c" (U+1001) and "v" (U+101C)
const ABLE = "ၥ့ၪ"; // holds "o" (U+1065), and "h" again
const NIIU = "နီၪ"; // the whole output of "\", and "e" (U+1014)

describe("built-in prompts", () => {
  it.each(raceLevelKeys)("every %s prompt is the whole output of one key", (level) => {
    for (const text of builtInRacePools[level]) expect(reverseKeyMap.has(text), text).toBe(true);
  });
});

describe("pools from the word list", () => {
  it("collects key outputs in order of discovery and splits them by length", () => {
    const records = [
      { meaning: `  ${ABACK} ` },
      { meaning: "   " },
      { meaning: 42 },
      null,
      { word: "able", meaning: ABLE },
      { meaning: NIIU },
    ];
    // The candidates' own order would put "o" before "h"; the first meaning shows "h" first.
    const singles = ["\u1037", "\u1001", "\u101C", "\u1065", "\u1014"];
    expect(racePoolsFromDictionary(records)).toEqual({
      beginner: singles,
      easy: singles,
      medium: [NIIU],
      hard: [...singles, NIIU],
    });
  });

  it("keeps the built-in list of each level the word list gives nothing", () => {
    const pools = racePoolsFromDictionary([{ meaning: ABLE }]);
    expect(pools.beginner).toEqual(["\u1065", "\u1037"]);
    expect(pools.medium).toBe(builtInRacePools.medium);
    expect(racePoolsFromDictionary([])).toEqual(builtInRacePools);
    for (const level of raceLevelKeys) expect(racePoolsFromDictionary([])[level]).toBe(builtInRacePools[level]);
  });
});
