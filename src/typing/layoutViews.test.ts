import { describe, expect, it } from "vitest";
import { keyboardLayout } from "./keyboardLayout";
import { findKeyboardRow, keyMap, leftHandKeys, mapKey, reverseLayout } from "./layoutViews";

const codePoints = (text: string): number[] => [...text].map((c) => c.codePointAt(0)!);
const allOutputs = keyboardLayout.flatMap((row) => [row.lower, row.upper]);

describe("keyboard table", () => {
  it("has 47 physical keys of width 40, each key once", () => {
    expect(keyboardLayout).toHaveLength(47);
    expect(keyboardLayout.every((row) => row.width === 40)).toBe(true);
    expect(new Set(keyboardLayout.map((row) => row.key)).size).toBe(47);
  });

  it("lists the keys in drawing order: number row, then the letter rows left to right", () => {
    expect(keyboardLayout.map((row) => row.key).join("")).toBe("`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./");
  });

  it("reports the US shifted key value of every key", () => {
    expect(keyboardLayout.map((row) => row.shiftedKey).join("")).toBe(
      '~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:"ZXCVBNM<>?',
    );
  });

  it("has exactly twelve outputs of several code points, with these lengths", () => {
    const long = allOutputs.filter((output) => [...output].length > 1);
    expect(long.map((output) => [...output].length)).toEqual([5, 2, 3, 2, 2, 2, 3, 2, 3, 2, 2, 3]);
  });

  it("keeps every output between one and five code points in the Basic Multilingual Plane", () => {
    for (const output of allOutputs) {
      expect(output.length).toBeGreaterThanOrEqual(1);
      expect(output.length).toBeLessThanOrEqual(5);
      expect([...output].length).toBe(output.length);
    }
  });

  it("shares an output between two key presses only for the two quotation marks, each on one key", () => {
    const pressesByOutput = new Map<string, string[]>();
    for (const row of keyboardLayout) {
      for (const output of [row.lower, row.upper]) {
        pressesByOutput.set(output, [...(pressesByOutput.get(output) ?? []), row.key]);
      }
    }
    const shared = [...pressesByOutput].filter(([, keys]) => keys.length > 1);
    expect(shared).toEqual([
      ["\u2019", ["]", "]"]],
      ["\u201D", ["'", "'"]],
    ]);
  });

  it("has fifteen key values that type themselves", () => {
    const selfTyping = [...keyMap].filter(([key, output]) => key === output).map(([key]) => key);
    expect(selfTyping.sort()).toEqual(["-", "=", ",", ".", "!", "#", "$", "%", "^", "*", "(", ")", "+", "<", ">"].sort());
  });

  it.each([
    ["`", [0x1016, 0x103b, 0x102d, 0x1069, 0x1037], [0x103d, 0x1037]],
    ["-", [0x2d], [0x1012, 0x1039, 0x1013]],
    ["\\", [0x1014, 0x102e, 0x106a], [0x1060, 0x103d]],
    ["l", [0x1030], [0x101c, 0x102e, 0x106b]],
    ["v", [0x101c], [0x101b, 0x103d, 0x103e]],
    ["/", [0x3f], [0x2f]],
    ["7", [0x1047], [0x101b]],
  ])("row %j types exactly its code points", (key, lower, upper) => {
    const row = findKeyboardRow(key)!;
    expect(codePoints(row.lower)).toEqual(lower);
    expect(codePoints(row.upper)).toEqual(upper);
  });

  it("types none of the Karen characters that need an input method", () => {
    for (const missing of ["\u1062", "\u1063", "\u1064", "\u103A", "\u101E", "\u1003", "\u1031", "\u102C"]) {
      expect(allOutputs.some((output) => output.includes(missing))).toBe(false);
    }
  });
});

describe("keyMap and mapKey", () => {
  it("holds 94 entries, the same pairs as the table", () => {
    expect(keyMap.size).toBe(94);
    for (const row of keyboardLayout) {
      expect(keyMap.get(row.key)).toBe(row.lower);
      expect(keyMap.get(row.shiftedKey)).toBe(row.upper);
    }
  });

  it.each([
    ["a", "\u1066"],
    ["A", "\u1061"],
    ["/", "?"],
    ["?", "/"],
    [" ", " "],
    ["Enter", "Enter"],
    ["ArrowLeft", "ArrowLeft"],
    ["\u1063", "\u1063"],
    ["`", "\u1016\u103B\u102D\u1069\u1037"],
    ["~", "\u103D\u1037"],
    ["@", "\u1052"],
    ["", ""],
  ])("mapKey(%j) is %j", (key, output) => {
    expect(mapKey(key)).toBe(output);
  });
});

describe("reverseLayout", () => {
  it("holds 92 entries and finds every output on its own key", () => {
    expect(reverseLayout.size).toBe(92);
    for (const row of keyboardLayout) {
      expect(reverseLayout.get(row.lower)?.key).toBe(row.key);
      expect(reverseLayout.get(row.upper)).toEqual({ key: row.key, shift: true });
    }
  });

  it.each([
    ["\u1061", { key: "a", shift: true }],
    ["\u101B", { key: "7", shift: true }],
    ["\u2019", { key: "]", shift: true }],
    ["\u201D", { key: "'", shift: true }],
    ["?", { key: "/", shift: false }],
    ["/", { key: "/", shift: true }],
    ["\u1069\u1037", { key: "y", shift: true }],
    ["\u1000", { key: "u", shift: false }],
    ["\u1063\u103A", undefined],
    ["\u1063", undefined],
    ["\u1069\u1037\u1037", undefined],
    ["", undefined],
  ])("%j -> %j", (output, entry) => {
    expect(reverseLayout.get(output)).toEqual(entry);
  });
});

describe("leftHandKeys", () => {
  it("holds the 21 left-hand keys", () => {
    expect([...leftHandKeys].sort()).toEqual(
      ["`", "1", "2", "3", "4", "5", "q", "w", "e", "r", "t", "a", "s", "d", "f", "g", "z", "x", "c", "v", "b"].sort(),
    );
  });

  it.each([
    ["b", true],
    ["g", true],
    ["t", true],
    ["5", true],
    ["6", false],
    ["y", false],
    ["h", false],
    ["n", false],
  ])("%j is left-hand: %s", (key, left) => {
    expect(leftHandKeys.has(key)).toBe(left);
  });
});

describe("findKeyboardRow", () => {
  it("finds a physical key by its unshifted value only", () => {
    expect(findKeyboardRow("o")).toMatchObject({ lower: "\u1065", upper: "\u1067", width: 40 });
    expect(findKeyboardRow("O")).toBeUndefined();
    expect(findKeyboardRow("Enter")).toBeUndefined();
  });
});
