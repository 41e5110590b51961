import { describe, expect, it } from "vitest";
import { TypingStats } from "./typingStats";

/** Five graphemes: one standard word. */
const fiveGraphemes = "\u1000\u102D \u1001\u1036 \u1002";
const exercise = `${fiveGraphemes} \u1003`;

function startedAt(startMs: number, typed: string): TypingStats {
  return TypingStats.initial.track(typed, exercise, startMs);
}

describe("TypingStats", () => {
  it("shows 0 WPM and 100 % with nothing typed and no error", () => {
    expect(TypingStats.initial.grossWPM("", 5_000)).toBe(0);
    expect(TypingStats.initial.accuracy("")).toBe(100);
  });

  it("shows 0 % after one error with nothing typed", () => {
    expect(TypingStats.initial.recordError().accuracy("")).toBe(0);
  });

  it.each([
    // graphemes / 5 / minutes, halves upward: 1 word in 24 s is 2.5 WPM.
    [24_000, 3],
    [60_000, 1],
    [0, 60_000],
  ])("counts graphemes as characters: one word in %i ms is %i WPM", (elapsed, wpm) => {
    expect(startedAt(1_000, fiveGraphemes).grossWPM(fiveGraphemes, 1_000 + elapsed)).toBe(wpm);
  });

  it.each([
    [1, fiveGraphemes, 80],
    [1, "\u1000\u1001\u1002\u1003\u1004\u1005\u1006\u1007", 88], // 87.5 rounds up
    [9, fiveGraphemes, 0], // never below zero
  ])("with %i errors over %s the accuracy is %i %%", (errors, typed, accuracy) => {
    let stats = TypingStats.initial;
    for (let i = 0; i < errors; i += 1) stats = stats.recordError();
    expect(stats.accuracy(typed)).toBe(accuracy);
  });

  it("starts timing at the first typed text and stops at completion", () => {
    let stats = TypingStats.initial.track("", exercise, 100);
    expect(stats.elapsedMs(900)).toBe(0);
    stats = stats.track("\u1000", exercise, 200).track("", exercise, 300).track("\u1000", exercise, 400);
    expect(stats.startMs).toBe(200);
    stats = stats.track(exercise, exercise, 1_200).track(`${exercise}x`, exercise, 1_500);
    expect(stats.endMs).toBe(1_200);
    expect(stats.elapsedMs(9_999)).toBe(1_000);
  });

  it("reset clears the times and errors", () => {
    const stats = startedAt(10, "\u1000").recordError().reset();
    expect(stats).toMatchObject({ startMs: undefined, endMs: undefined, errors: 0 });
  });
});
