import { describe, expect, it } from "vitest";
import { builtInPools } from "./birdData";
import { birdPoolsFromRecords } from "./birdPools";

describe("birdPoolsFromRecords", () => {
  it("finds key outputs meaning by meaning, in order of discovery, and splits them by length", () => {
    const records = [
      // Within one meaning the candidates count in key order: ၪ (w shifted) before န (e), နီၪ (\), ီ and ခ.
      { meaning: "  \u1001\u1014\u102E\u106A " },
      { word: "no meaning" },
      { meaning: "   " },
      { meaning: "\u1000\u1001" }, // only က is new
      { meaning: "\u1060\u103D" }, // ၡွ (\ shifted), then ၡ and ွ
      42,
    ];
    expect(birdPoolsFromRecords(records)).toEqual({
      easy: ["\u106A", "\u1014", "\u102E", "\u1001", "\u1000", "\u1060", "\u103D"],
      medium: ["\u106A", "\u1014", "\u102E", "\u1001", "\u1000", "\u1060\u103D", "\u1060", "\u103D"],
      hard: ["\u106A", "\u1014", "\u1014\u102E\u106A", "\u102E", "\u1001", "\u1000", "\u1060\u103D", "\u1060", "\u103D"],
    });
  });

  it.each([
    ["an empty list", []],
    ["meanings without key outputs", [{ meaning: "abc" }, { meaning: "" }]],
  ])("keeps the built-in texts for %s", (_, records) => {
    expect(birdPoolsFromRecords(records)).toEqual(builtInPools);
  });
});
