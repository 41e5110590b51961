import { describe, expect, it } from "vitest";
import { keyValueOf, type KeyEventLike } from "./keyEvents";
import { keyMap } from "./layoutViews";
import { expectedUnit, freshWordTyping, pressKey, progressPercent, type WordTypingState } from "./wordTyping";

function typeKeys(target: string, keys: readonly string[], from: WordTypingState = freshWordTyping): WordTypingState {
  return keys.reduce((state, key) => pressKey(state, target, key, false).state, from);
}

const KA = "\u1000"; // typed by "u"
const KA_I = "\u1000\u102D"; // "u" then "d"
const FIVE = "\u1016\u103B\u102D\u1069\u1037"; // the grave-accent key's output
const done: WordTypingState = { typed: KA_I, lastPressAccepted: true, done: true };
const inError: WordTypingState = { typed: KA, lastPressAccepted: false, done: false };

describe("pressKey", () => {
  it.each([
    ["Enter", "Enter"],
    ["Escape", "Escape"],
    ["an arrow key", "ArrowLeft"],
    ["Delete", "Delete"],
    ["CapsLock", "CapsLock"],
    ["a character that does not continue the text", "k"],
  ])("treats %s before completion as a wrong key", (_name, key) => {
    const result = pressKey({ typed: KA, lastPressAccepted: true, done: false }, KA_I, key, false);
    expect(result).toEqual({
      state: { typed: KA, lastPressAccepted: false, done: false },
      consumed: true,
      next: false,
      completedNow: false,
    });
  });

  it.each(["Enter", "Escape"])("asks for the next exercise on %s after completion", (key) => {
    expect(pressKey(done, KA_I, key, false)).toEqual({ state: done, consumed: true, next: true, completedNow: false });
  });

  it.each(["u", "Backspace", "ArrowRight", " "])("ignores %s after completion, leaving it to the window", (key) => {
    expect(pressKey(done, KA_I, key, false)).toEqual({ state: done, consumed: false, next: false, completedNow: false });
  });

  it.each(["Shift", "Control", "Alt", "Meta", "Tab", "AltGraph", "Process", "Unidentified"])("leaves %s alone, even in the error state", (key) => {
    const result = pressKey(inError, KA_I, key, false);
    expect(result.state).toBe(inError);
    expect(result.consumed).toBe(false);
  });

  it("ignores every key while an input method is composing", () => {
    const result = pressKey(freshWordTyping, KA, "u", true);
    expect(result.state).toBe(freshWordTyping);
    expect(result.consumed).toBe(false);
  });

  it("judges Shift+a like any key: it types SHA", () => {
    expect(typeKeys("\u1061", ["Shift", "A"])).toEqual({ typed: "\u1061", lastPressAccepted: true, done: true });
  });

  it("clears the error with Backspace on an empty text", () => {
    const result = pressKey({ typed: "", lastPressAccepted: false, done: false }, KA, "Backspace", false);
    expect(result.state).toEqual(freshWordTyping);
    expect(result.consumed).toBe(true);
  });

  it("removes a whole grapheme with Backspace", () => {
    const state = typeKeys(KA_I + KA, ["u", "d"]);
    expect(state.typed).toBe(KA_I);
    expect(pressKey(state, KA_I + KA, "Backspace", false).state.typed).toBe("");
  });

  it("appends a five-code-point output at once, the same text the single keys reach", () => {
    const target = FIVE + KA;
    const whole = pressKey(freshWordTyping, target, "`", false);
    expect(whole.state.typed).toBe(FIVE);
    expect(progressPercent(whole.state.typed, target)).toBe(83);
    expect(typeKeys(target, ["z", "s", "d", "Q", "h"]).typed).toBe(FIVE);
  });

  it("types the dead keys of a US-International layout as the US keys in their place", () => {
    // The grave key's two outputs, then the apostrophe key's unshifted one.
    const target = FIVE + "\u103D\u1037" + "\u201D";
    const dead = (code: string, shiftKey: boolean): KeyEventLike => ({ key: "Dead", code, shiftKey });
    const events = [dead("Backquote", false), { key: "AltGraph", code: "AltRight", shiftKey: false }, dead("Backquote", true), dead("Quote", false)];
    const state = events.reduce((s, event) => pressKey(s, target, keyValueOf(event), false).state, freshWordTyping);
    expect(state).toEqual({ typed: target, lastPressAccepted: true, done: true });
  });

  it("never accepts an output the text continues only in part", () => {
    const target = "\u1016\u103B\u102D" + KA;
    expect(pressKey(freshWordTyping, target, "`", false).state).toEqual({ typed: "", lastPressAccepted: false, done: false });
  });

  it("holds the position at a character no key types, unless an input method delivers it", () => {
    const target = "\u1062";
    for (const key of keyMap.keys()) expect(pressKey(freshWordTyping, target, key, false).state.typed).toBe("");
    expect(pressKey(freshWordTyping, target, "\u1062", false).state.typed).toBe("\u1062");
  });

  it("reports completion once, on the press that completes the text", () => {
    const first = pressKey(freshWordTyping, KA_I, "u", false);
    expect(first.completedNow).toBe(false);
    const last = pressKey(first.state, KA_I, "d", false);
    expect(last).toEqual({ state: done, consumed: true, next: false, completedNow: true });
  });
});

describe("expectedUnit", () => {
  it.each([
    ["a fresh text", "\u101B\u103E", freshWordTyping, "\u1061"],
    ["the middle of a pair", "\u1063\u103A", { typed: "\u1063", lastPressAccepted: true, done: false }, "\u103A"],
    ["a finished text", KA_I, done, undefined],
    ["an empty text", "", freshWordTyping, undefined],
  ])("names the unit for %s", (_name, target, state, unit) => {
    expect(expectedUnit(state, target)).toBe(unit);
  });
});

describe("progressPercent", () => {
  it.each([
    ["", "", 0],
    ["", "12345678", 0],
    ["1", "12345678", 13],
    ["12345678", "12345678", 100],
    ["1", "123", 33],
    ["12", "123", 67],
  ])("%j of %j is %i %", (typed, target, percent) => {
    expect(progressPercent(typed, target)).toBe(percent);
  });
});
