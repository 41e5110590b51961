import { describe, expect, it } from "vitest";
import { builtInExercises } from "./builtInExercises";
import type { PendingSequence } from "./exercisePanel";
import { displayUnit, keyboardHints, progressPercent, targetSegments } from "./targetDisplay";

const text4 = builtInExercises[3] ?? "";
/** Text 4 up to its "မ်" syllable. */
const beforeMa = text4.slice(0, text4.indexOf("\u1019\u103A"));

describe("target segments", () => {
  it("colours each typed position and shows the next code point highlighted", () => {
    const segments = targetSegments("\u1000\u1001\u1002\u1003", "\u1000\u1010\u1002", undefined);
    expect(segments).toEqual({
      typed: [
        { text: "\u1000", correct: true },
        { text: "\u1001", correct: false },
        { text: "\u1002", correct: true },
      ],
      highlight: "\u1003",
      rest: "",
    });
  });

  it("highlights a composite unit of the panel's table whole", () => {
    const segments = targetSegments(text4, beforeMa, undefined);
    expect(segments.highlight).toBe("\u1019\u103A");
    expect(segments.rest).toBe(text4.slice(beforeMa.length + 2));
    expect(displayUnit(text4, beforeMa, undefined)).toBe("\u1019\u103A");
  });

  it("shows the element being typed of a pending sequence, then the whole unit again", () => {
    const exercise = "\u1000\u1021\u1062\u1062\u103A";
    const pending: PendingSequence = { expect: "\u1062\u1062\u103A", seq: ["\u1062", "\u1062", "\u103A"], index: 2 };
    const segments = targetSegments(exercise, "\u1000\u1021", pending);
    expect(segments.highlight).toBe("\u103A");
    expect(segments.rest).toBe("\u1062\u1062\u103A");
  });

  it.each([
    ["an asat pair", "\u1000\u1063\u103A\u1001", "\u1063\u103A", "\u1001"],
    ["RA with medial HA, shown as SHA", "\u1000\u101B\u103E\u1001", "\u1061", "\u1001"],
    ["SHA itself", "\u1000\u1061\u1001", "\u1061", "\u1001"],
  ])("skips the code points that %s stands for", (_, exercise, highlight, rest) => {
    expect(targetSegments(exercise, "\u1000", undefined)).toMatchObject({ highlight, rest });
  });

  it("shows only the exercise's positions when more has been typed", () => {
    const segments = targetSegments("\u1000\u1001", "\u1000\u1001\u1002", undefined);
    expect(segments).toEqual({ typed: [{ text: "\u1000\u1001", correct: true }], highlight: "", rest: "" });
  });

  it("shows the finished text all green", () => {
    expect(targetSegments("\u1000\u1001", "\u1000\u1001", undefined)).toEqual({
      typed: [{ text: "\u1000\u1001", correct: true }],
      highlight: "",
      rest: "",
    });
  });
});

describe("keyboard hints", () => {
  it.each([
    ["the next unit", "\u1000\u1001", "\u1000", { currentKey: "\u1001", compositeExpected: undefined }],
    ["a composite unit as a whole", text4, beforeMa, { currentKey: undefined, compositeExpected: "\u1019\u103A" }],
    ["nothing at the end", "\u1000", "\u1000", { currentKey: undefined, compositeExpected: undefined }],
  ])("light %s", (_, exercise, typed, hints) => {
    expect(keyboardHints(exercise, typed, undefined)).toEqual(hints);
  });

  it("light the pending element within its unit", () => {
    const pending: PendingSequence = { expect: "\u1065\u103A", seq: ["\u1065", "\u103A"], index: 1 };
    expect(keyboardHints("\u1000\u1065\u103A", "\u1000", pending)).toEqual({
      currentKey: "\u103A",
      compositeExpected: "\u1065\u103A",
    });
  });
});

describe("progress", () => {
  it.each([
    ["", 0],
    ["\u1000", 13], // 1 of 8 is 12.5 %, halves upward
    ["\u1000\u1001\u1002\u1003\u1004\u1005\u1006\u1007\u1008", 100],
  ])("%s typed of eight code points is %i %%", (typed, percent) => {
    expect(progressPercent("\u1000\u1001\u1002\u1003\u1004\u1005\u1006\u1007", typed)).toBe(percent);
  });
});
