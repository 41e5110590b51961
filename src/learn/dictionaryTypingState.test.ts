import { describe, expect, it } from "vitest";
import {
  canGoNext,
  canGoPrev,
  currentTarget,
  dictionaryKeyDown,
  goNext,
  goPrev,
  goRandom,
  initialDictionaryTypingState,
  restartWord,
  wordsFailed,
  wordsLoaded,
  type DictionaryTypingState,
} from "./dictionaryTypingState";

// Meanings of the dictionary's first records ("a,one", "aback", "abandon").
const A_ONE = "\u101C\u1067\u106B\u1037 \u1000\u1012\u102F\u1069 \u1066\u101C\u1002\u1069\u1002\u1069";
const ABACK = "\u101C\u1067\u1001\u1032\u106B\u1037";
const ABANDON =
  "\u1021\u102E\u106A\u1000\u1037\u106A\u1011\u1038 \u1002\u106D\u1012\u106A\u1001\u103D\u1036\u106C " +
  "\u1005\u1032\u106A\u1037\u1012\u106A\u1001\u103D\u1036\u106C";
const ABACK_KEYS = ["v", "O", "c", "J", "I"];

const record = (word: string, meaning: string) => ({ word, verb: "n", meaning, const: "", source: "s" });
const records = [record("a,one", A_ONE), record("blank", "  "), record("aback", ABACK), record("abandon", ABANDON)];
const loaded = wordsLoaded(initialDictionaryTypingState, records);

function keys(state: DictionaryTypingState, ...pressed: string[]): DictionaryTypingState {
  return pressed.reduce((s, key) => dictionaryKeyDown(s, key, false).state, state);
}

/** A random source that returns the given draws in turn. */
function draws(...values: number[]): () => number {
  let i = 0;
  return () => {
    const value = values[i];
    i += 1;
    if (value === undefined) throw new Error("random drawn too often");
    return value;
  };
}

describe("dictionary typing", () => {
  it("starts on the first usable record once loaded", () => {
    expect(initialDictionaryTypingState.loading).toBe(true);
    expect(loaded).toMatchObject({ loading: false, wordIndex: 0, completed: 0 });
    expect(loaded.words.map((w) => w.word)).toEqual(["a,one", "aback", "abandon"]);
    expect(currentTarget(loaded)).toBe(A_ONE);
  });

  it("counts a word each time it is completed, after Retry or after going back", () => {
    const second = goNext(loaded);
    const once = keys(second, ...ABACK_KEYS);
    expect(once.typing.done).toBe(true);
    expect(once.completed).toBe(1);
    const twice = keys(restartWord(once), ...ABACK_KEYS);
    expect(twice).toMatchObject({ completed: 2, wordIndex: 1 });
    const thrice = keys(goPrev(goNext(twice)), ...ABACK_KEYS);
    expect(thrice).toMatchObject({ completed: 3, wordIndex: 1 });
  });

  it("moves to the next word on Enter or Escape after completion, fresh", () => {
    const done = keys(goNext(loaded), ...ABACK_KEYS);
    for (const key of ["Enter", "Escape"]) {
      const result = dictionaryKeyDown(done, key, false);
      expect(result.consumed).toBe(true);
      expect(result.state).toMatchObject({ wordIndex: 2, typing: { typed: "", lastPressAccepted: true, done: false } });
    }
  });

  it("does nothing on Enter or Escape after completing the last word", () => {
    const last = wordsLoaded(initialDictionaryTypingState, [record("aback", ABACK)]);
    const done = keys(last, ...ABACK_KEYS);
    expect(canGoNext(done)).toBe(false);
    expect(canGoPrev(done)).toBe(false);
    for (const key of ["Enter", "Escape"]) expect(dictionaryKeyDown(done, key, false).state).toBe(done);
  });

  it("treats Enter before completion as a wrong key", () => {
    const state = keys(goNext(loaded), "v", "Enter");
    expect(state.typing).toEqual({ typed: "\u101C", lastPressAccepted: false, done: false });
  });

  it("draws a random word other than the current one, again while it draws the current one", () => {
    const typed = keys(loaded, "v");
    const moved = goRandom(typed, draws(0.1, 0.2, 0.9));
    expect(moved.wordIndex).toBe(2);
    expect(moved.typing.typed).toBe("");
    expect(goRandom(goNext(loaded), draws(0.4, 0)).wordIndex).toBe(0);
  });

  it("does nothing on Random with a single word", () => {
    const single = wordsLoaded(initialDictionaryTypingState, [record("aback", ABACK)]);
    expect(goRandom(single, draws())).toBe(single);
  });

  it("after a failed read shows no word and ignores every action and key", () => {
    const failed = wordsFailed(initialDictionaryTypingState);
    expect(failed).toMatchObject({ loading: false, words: [], wordIndex: 0 });
    expect(canGoPrev(failed) || canGoNext(failed)).toBe(false);
    expect(currentTarget(failed)).toBe("");
    for (const state of [goPrev(failed), goNext(failed), goRandom(failed, draws()), restartWord(failed)]) {
      expect(state).toBe(failed);
    }
    for (const key of ["u", "Enter", "Escape", "Backspace"]) {
      expect(dictionaryKeyDown(failed, key, false)).toEqual({ state: failed, consumed: false });
    }
  });
});
