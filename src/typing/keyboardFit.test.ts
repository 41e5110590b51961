import { describe, expect, it } from "vitest";
import { fitKeyboardScale, minimumRoomHeight, type KeyboardFitRule } from "./keyboardFit";

const rule: KeyboardFitRule = { maxScale: 1.1, minScale: 0.4, inset: 8 };

describe("fitKeyboardScale", () => {
  it.each([
    // room width, room height, scale
    [696, 1000, 1], // the width decides
    [2000, 304, 1], // the height decides: a tall text leaves less room
    [352, 1000, 0.5],
    [2000, 2000, 1.1], // at most the largest scale
    [100, 1000, 0.4], // at least the smallest
    [1000, 50, 0.4],
  ])("fits a %i x %i room at %f", (width, height, scale) => {
    expect(fitKeyboardScale(0.7, { width, height }, rule)).toBeCloseTo(scale, 10);
  });

  it.each([
    [0, 400],
    [400, 0],
  ])("keeps the scale while the room is unmeasured (%i x %i)", (width, height) => {
    expect(fitKeyboardScale(0.8, { width, height }, rule)).toBe(0.8);
  });

  it("ignores a step under 0.01 and takes one of 0.01", () => {
    expect(fitKeyboardScale(1, { width: 688 * 1.0099 + 8, height: 2000 }, rule)).toBe(1);
    expect(fitKeyboardScale(1, { width: 688 * 1.01 + 8, height: 2000 }, rule)).toBeCloseTo(1.01, 10);
  });
});

describe("minimumRoomHeight", () => {
  it("holds the keyboard at the smallest scale and the inset, in whole pixels", () => {
    // 296 x 0.4 + 8 = 126.4
    expect(minimumRoomHeight(rule)).toBe(127);
    expect(fitKeyboardScale(1, { width: 2000, height: minimumRoomHeight(rule) }, rule)).toBeCloseTo(0.4, 2);
  });
});
