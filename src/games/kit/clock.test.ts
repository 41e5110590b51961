import { describe, expect, it } from "vitest";
import { tickCountdown, timeBarLevel, timePercent } from "./clock";

describe("tickCountdown", () => {
  it.each([
    [60, 59, false],
    [2, 1, false],
    [1, 0, true],
    [0, 0, true],
  ])("from %i leaves %i (ended %s)", (before, after, ended) => {
    expect(tickCountdown(before)).toEqual({ timeLeft: after, ended });
  });

  it("ends a 60-second game on exactly the 60th tick", () => {
    let timeLeft = 60;
    let ticks = 0;
    for (;;) {
      ticks++;
      const tick = tickCountdown(timeLeft);
      timeLeft = tick.timeLeft;
      if (tick.ended) break;
    }
    expect(ticks).toBe(60);
  });
});

describe("time bar", () => {
  it.each([
    [60, 60, 100, "ample"],
    [19, 60, 32, "ample"],
    [18, 60, 30, "low"],
    [7, 60, 12, "low"],
    [6, 60, 10, "critical"],
    [0, 60, 0, "critical"],
    [45, 90, 50, "ample"],
    [0, 0, 0, "critical"],
  ])("%i s of %i is %i %% and %s", (left, total, percent, level) => {
    expect(timePercent(left, total)).toBe(percent);
    expect(timeBarLevel(timePercent(left, total))).toBe(level);
  });
});
