import { describe, expect, it } from "vitest";
import { builtInPools } from "./birdData";
import { birdPoolsFromRecords } from "./birdPools";
import { birdGamePoolFigures } from "./poolFigures";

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

describe("birdGamePoolFigures", () => {
  it("reports each difficulty's size and whether the built-in texts stand in", () => {
    expect(birdGamePoolFigures([{ meaning: "\u1014\u102E\u106A" }])).toEqual([
      { label: "Bird typing game, easy", size: 3, noun: "text", builtIn: false },
      { label: "Bird typing game, medium", size: 3, noun: "text", builtIn: false },
      { label: "Bird typing game, hard", size: 4, noun: "text", builtIn: false },
    ]);
    expect(birdGamePoolFigures([]).map(({ size, builtIn }) => [size, builtIn])).toEqual([
      [13, true],
      [18, true],
      [23, true],
    ]);
  });
});
