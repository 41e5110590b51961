import { describe, expect, it } from "vitest";
import { buildExerciseSets, builtInExercises, drillLines, learnLevels } from "./lessonExercises";
import { codePointCount } from "../typing/index";

const line = (...codePoints: number[]) => codePoints.map((c) => String.fromCodePoint(c)).join(" ");
const range = (from: number, to: number) => Array.from({ length: to - from + 1 }, (_, i) => from + i);

const homeRow = [0x1060, 0x103c, 0x102d, 0x102f, 0x103b, 0x1030, 0x1066, 0x1038, 0x102b, 0x1037];
const topRow = [0x1019, 0x1000, 0x1014, 0x1004, 0x1010, 0x1065, 0x1006, 0x1005, 0x1021, 0x1015];
const bottomRow = [0x101c, 0x100e, 0x1001, 0x2c, 0x1011, 0x2e, 0x1016, 0x3f, 0x1018, 0x100a];
const numberRow = [...range(0x1041, 0x1049), 0x1040];
const expectedDrills = [line(...homeRow), line(...topRow), line(...bottomRow), line(...numberRow), line(...homeRow, ...topRow)];

const record = (meaning: string) => ({ word: "w", verb: "n", meaning, const: "", source: "s" });

describe("built-in exercises", () => {
  it("holds four texts per level of the known lengths in code points", () => {
    const lengths = learnLevels.map((level) => builtInExercises[level.id].map(codePointCount));
    expect(lengths).toEqual([
      [49, 59, 69, 78],
      [81, 78, 82, 68],
      [180, 200, 117, 154],
      [171, 141, 120, 155],
    ]);
  });
});

describe("buildExerciseSets", () => {
  it("draws the four key-row lines and the mixed line from the layout", () => {
    expect(drillLines()).toEqual(expectedDrills);
  });

  it("gives beginners only the drill lines and keeps the built-ins elsewhere for a dictionary without meanings", () => {
    for (const records of [[], [record(""), record("   "), { word: "no meaning" }, 42, null]]) {
      expect(buildExerciseSets(records)).toEqual({ ...builtInExercises, beginner: expectedDrills });
    }
  });

  it("sorts distinct trimmed meanings into length buckets in file order", () => {
    const m = (length: number, tag: string) => tag + "x".repeat(length - tag.length);
    const records = [
      m(6, "a"), m(7, "b"), m(12, "c"), m(13, "d"), m(24, "e"), m(25, "f"),
      ` ${m(6, "a")} `, m(7, "b"), "g", m(2, "h"),
    ].map(record);
    expect(buildExerciseSets(records)).toEqual({
      beginner: [...expectedDrills, m(6, "a"), m(2, "h")],
      intermediate: [m(7, "b"), m(12, "c")],
      advanced: [m(13, "d"), m(24, "e")],
      expert: [m(25, "f")],
    });
  });

  it("takes the first 28 short words", () => {
    const words = Array.from({ length: 40 }, (_, i) => `w${i}`);
    expect(buildExerciseSets(words.map(record)).beginner).toEqual([...expectedDrills, ...words.slice(0, 28)]);
  });
});
