import { describe, expect, it } from "vitest";
import { builtInExercises } from "./builtInExercises";
import { buildExercisePool } from "./exercisePool";

describe("exercise pool from the word list", () => {
  it("keeps distinct trimmed meanings of at least three code points, in file order", () => {
    const records = [
      { meaning: " \u1000\u1001\u1002 " },
      { meaning: "\u1000\u102D" }, // two code points: too short
      { meaning: "\u1003\u1004\u1005\u1006" },
      { meaning: "\u1000\u1001\u1002" }, // same text again after trimming
      { word: "no meaning" },
      { meaning: 42 },
      null,
      { meaning: "\u1000\u102D" },
    ];
    expect(buildExercisePool(records)).toEqual(["\u1000\u1001\u1002", "\u1003\u1004\u1005\u1006"]);
  });

  it.each([
    ["no records", []],
    ["only short or empty meanings", [{ meaning: "\u1000\u102D" }, { meaning: "   " }, {}]],
  ])("falls back to the built-in texts with %s", (_, records) => {
    expect(buildExercisePool(records)).toBe(builtInExercises);
  });
});
