import { describe, expect, it } from "vitest";
import {
  dictionaryKeyboardBox,
  dictionaryKeyboardScale,
  isDictionaryCompact,
  lessonKeyboardRegionHeight,
  lessonKeyboardScale,
} from "./keyboardScale";

describe("lessonKeyboardScale", () => {
  it.each([
    // region width, window height, exercise length, scale, region height
    [900, 1000, 49, 1.1, 326],
    [900, 1200, 180, 898 / 688, 387],
    [900, 1200, 200, 1.1, 326],
    [900, 1051, 49, 898 / 688, 387],
    [700, 1000, 49, 698 / 688, 301],
    [700, 1200, 49, 698 / 688, 301],
    [300, 1000, 49, 0.46, 137],
    [2000, 1400, 49, 1.35, 400],
  ])("a %i px region in a %i px window with %i characters", (regionWidth, windowHeight, exerciseLength, scale, height) => {
    const s = lessonKeyboardScale({ current: 1, regionWidth, windowHeight, exerciseLength });
    expect(s).toBeCloseTo(scale, 10);
    expect(lessonKeyboardRegionHeight(s)).toBe(height);
  });

  it("keeps the scale for a zero width or a step under 0.01", () => {
    expect(lessonKeyboardScale({ current: 0.8, regionWidth: 0, windowHeight: 800, exerciseLength: 10 })).toBe(0.8);
    // 692 px gives 690 / 688 = 1.0029, too close to 1 to redraw.
    expect(lessonKeyboardScale({ current: 1, regionWidth: 692, windowHeight: 800, exerciseLength: 10 })).toBe(1);
    expect(lessonKeyboardScale({ current: 1, regionWidth: 700, windowHeight: 800, exerciseLength: 10 })).toBeCloseTo(1.0145, 4);
  });
});

describe("dictionary keyboard", () => {
  it.each([
    // window height, compact, scale in a roomy area
    [900, true, 0.94],
    [960, true, 0.94],
    [1000, true, 1.02],
    [1080, true, 1.02],
    [1200, false, 1.35],
  ])("a %i px high window: compact %s, scale capped at %f", (windowHeight, compact, cap) => {
    expect(isDictionaryCompact(windowHeight)).toBe(compact);
    expect(dictionaryKeyboardScale({ current: 1, areaWidth: 2000, areaHeight: 2000, windowHeight })).toBe(cap);
  });

  it.each([
    // area width, area height, scale
    [704, 2000, 1],
    [2000, 312, 1],
    [360, 2000, 0.5],
    [2000, 100, 0.38],
  ])("fits a %i x %i area", (areaWidth, areaHeight, scale) => {
    expect(dictionaryKeyboardScale({ current: 0.2, areaWidth, areaHeight, windowHeight: 1400 })).toBeCloseTo(scale, 10);
  });

  it("keeps the scale when the area has no size or the step is under 0.01", () => {
    expect(dictionaryKeyboardScale({ current: 0.7, areaWidth: 0, areaHeight: 400, windowHeight: 900 })).toBe(0.7);
    expect(dictionaryKeyboardScale({ current: 0.7, areaWidth: 400, areaHeight: 0, windowHeight: 900 })).toBe(0.7);
    expect(dictionaryKeyboardScale({ current: 0.5, areaWidth: 363, areaHeight: 2000, windowHeight: 900 })).toBe(0.5);
  });

  it("draws the box in whole pixels", () => {
    expect(dictionaryKeyboardBox(0.94)).toEqual({ width: 646, height: 278 });
  });
});
