import { describe, expect, it } from "vitest";
import { fitKeyboardScale } from "../../typing/index";
import { isCompact, panelKeyboardRule } from "./panelLayout";

const nextKeyboardScale = (current: number, width: number, height: number) =>
  fitKeyboardScale(current, { width, height }, panelKeyboardRule);

describe("keyboard scale", () => {
  it.each([
    [690, 298, 1],
    [346, 1000, 0.5], // the narrower side decides
    [100, 100, 0.38],
    [2000, 2000, 1.35],
  ])("a region of %i x %i px gives %f", (width, height, scale) => {
    expect(nextKeyboardScale(0.7, width, height)).toBeCloseTo(scale, 6);
  });

  it.each([
    [0, 400],
    [400, 0],
  ])("keeps the scale for an empty region (%i x %i)", (width, height) => {
    expect(nextKeyboardScale(0.8, width, height)).toBe(0.8);
  });

  it("ignores a change smaller than 0.01", () => {
    expect(nextKeyboardScale(1, 688 * 1.009 + 2, 296 * 2)).toBe(1);
    expect(nextKeyboardScale(1, 688 * 1.01 + 2, 296 * 2)).toBeCloseTo(1.01, 6);
  });
});

describe("compact layout", () => {
  it.each([
    [600, true],
    [1080, true],
    [1081, false],
  ])("a window %i px high is compact: %s", (height, compact) => {
    expect(isCompact(height)).toBe(compact);
  });
});
