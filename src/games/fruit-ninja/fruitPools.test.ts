import { describe, expect, it } from "vitest";
import { builtInPools } from "./builtInPools";
import { playingPool, poolsFromRecords } from "./fruitPools";

// U+1010 is typed by "w", U+1000 by "u"; the grave accent types the five code points
// U+1016 U+103B U+102D U+1069 U+1037, which also hold the outputs of "z", "s", "d" and "h".
const GRAVE = "\u1016\u103B\u102D\u1069\u1037";

describe("pools from the word list", () => {
  it("keeps the order of first discovery, reads only trimmed meanings, and gives medium the easy pool", () => {
    const records = [
      { word: "a", meaning: "  \u1010\u1000 " },
      { word: "b", meaning: "   " },
      { word: "c" },
      { word: "d", meaning: 7 },
      { word: "e", meaning: GRAVE },
      { word: "f", meaning: "\u1000\u1010" },
    ];
    const pools = poolsFromRecords(records);
    const singles = ["\u1010", "\u1000", "\u103B", "\u102D", "\u1037", "\u1016"];
    expect(pools.easy).toEqual(singles);
    // No unshifted key types exactly two code points.
    expect(pools.medium).toEqual(singles);
    expect(pools.hard).toEqual(["\u1010", "\u1000", GRAVE, "\u103B", "\u102D", "\u1037", "\u1016"]);
    // Texts in several pools stay repeated in the playing pool.
    expect(playingPool(pools, "easy")).toEqual(singles);
    expect(playingPool(pools, "medium")).toEqual([...singles, ...singles]);
    expect(playingPool(pools, "hard")).toEqual([...singles, ...singles, ...pools.hard]);
  });

  it("keeps every built-in pool when no meaning holds a key's output", () => {
    expect(poolsFromRecords([{ meaning: "\u1062\u103A" }, { meaning: "abc" }])).toEqual(builtInPools);
    expect(poolsFromRecords([])).toEqual(builtInPools);
  });

  it("uses the built-in pools as listed", () => {
    expect(builtInPools.easy).toHaveLength(22);
    expect(builtInPools.medium).toHaveLength(21);
    expect(builtInPools.hard).toHaveLength(11);
    expect(playingPool(builtInPools, "medium")).toHaveLength(43);
    expect(playingPool(builtInPools, "hard")).toHaveLength(54);
  });
});
