import { describe, expect, it } from "vitest";
import { fitKeyboardScale } from "../typing/index";
import {
  dictionaryKeyboardBox,
  dictionaryKeyboardRule,
  isDictionaryCompact,
  lessonKeyboardRegionHeight,
  lessonKeyboardRule,
} from "./keyboardScale";

/** A room tall enough that only its width counts. */
const TALL = 2000;

describe("lesson keyboard", () => {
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
    const s = fitKeyboardScale(1, { width: regionWidth, height: TALL }, lessonKeyboardRule(windowHeight, exerciseLength));
    expect(s).toBeCloseTo(scale, 10);
    expect(lessonKeyboardRegionHeight(s)).toBe(height);
  });

  it("keeps the scale for a zero width or a step under 0.01", () => {
    const rule = lessonKeyboardRule(800, 10);
    expect(fitKeyboardScale(0.8, { width: 0, height: TALL }, rule)).toBe(0.8);
    // 692 px gives 690 / 688 = 1.0029, too close to 1 to redraw.
    expect(fitKeyboardScale(1, { width: 692, height: TALL }, rule)).toBe(1);
    expect(fitKeyboardScale(1, { width: 700, height: TALL }, rule)).toBeCloseTo(1.0145, 4);
  });

  it.each([
    // room height below the card, scale
    [300, 298 / 296],
    [200, 198 / 296],
    [100, 0.46], // no smaller: the panel grows and the page scrolls instead
  ])("gives way to the card: a %i px room", (roomHeight, scale) => {
    const s = fitKeyboardScale(0.5, { width: 900, height: roomHeight }, lessonKeyboardRule(600, 49));
    expect(s).toBeCloseTo(scale, 10);
    expect(lessonKeyboardRegionHeight(s)).toBeLessThanOrEqual(Math.max(roomHeight, 137));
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
    expect(fitKeyboardScale(1, { width: 2000, height: 2000 }, dictionaryKeyboardRule(windowHeight))).toBe(cap);
  });

  it.each([
    // area width, area height, scale
    [704, 2000, 1],
    [2000, 312, 1],
    [360, 2000, 0.5],
    [2000, 100, 0.38],
  ])("fits a %i x %i area", (width, height, scale) => {
    expect(fitKeyboardScale(0.2, { width, height }, dictionaryKeyboardRule(1400))).toBeCloseTo(scale, 10);
  });

  it("keeps the scale when the area has no size or the step is under 0.01", () => {
    const rule = dictionaryKeyboardRule(900);
    expect(fitKeyboardScale(0.7, { width: 0, height: 400 }, rule)).toBe(0.7);
    expect(fitKeyboardScale(0.7, { width: 400, height: 0 }, rule)).toBe(0.7);
    expect(fitKeyboardScale(0.5, { width: 363, height: 2000 }, rule)).toBe(0.5);
  });

  it("draws the box in whole pixels", () => {
    expect(dictionaryKeyboardBox(0.94)).toEqual({ width: 646, height: 278 });
  });
});
