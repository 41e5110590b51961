import { describe, expect, it } from "vitest";
import { timePercent } from "../kit/index";
import {
  backToMenu,
  chooseLevel,
  clearFeedback,
  dictionaryFailed,
  dictionaryLoaded,
  drawWord,
  gameKeyDown,
  initialDictionaryGame,
  startGame,
  tickClock,
  toggleShowEnglish,
  type DictionaryGameState,
} from "./dictionaryGame";
import { levelInfo, type DictLevel } from "./levels";
import { dictionaryGamePoolFigures } from "./poolFigures";
import { accuracyPercent, wordPoints } from "./scoring";

// Records of the shipped word list; some meanings carry the stray spaces a stored meaning can
// have, which count towards its length.
const ABLE = { word: "able", verb: "a", meaning: "ၥ့ၪ" }; // 3 code points, 2 graphemes
const ABACK = { word: "aback", verb: "adv", meaning: "လၧခဲၫ့" }; // 6 code points, 4 graphemes
const FIVE = { word: "five", verb: "num", meaning: "ယဲၢ်" }; // 4
const FOUR = { word: "four", verb: "num", meaning: "လွံၢ်" }; // 5
const ONE = { word: "one", verb: "num", meaning: "တၢ" }; // 2
const A_ONE = { word: "a,one", verb: "art", meaning: "လၧၫ့ ကဒုၩ ၦလဂၩဂၩ" }; // 16
const fixture: readonly unknown[] = [
  ABLE,
  ABACK,
  FIVE,
  FOUR,
  ONE,
  ONE, // a meaning stored twice is kept twice
  A_ONE,
  { word: "eight", meaning: "  ဃီး " }, // 3 when trimmed, 6 as stored
  { word: "five", meaning: "ယဲၢ်    " }, // 8 as stored
  { word: "five", meaning: "ယဲၢ်     " }, // 9 as stored
  { word: "blank", meaning: " \t " },
  { word: "missing" },
];

/** Draws r from `values` in turn (the last one repeated) and counts the draws. */
function draws(...values: number[]): { random: () => number; count: () => number } {
  let used = 0;
  return {
    random: () => values[Math.min(used++, values.length - 1)] ?? 0,
    count: () => used,
  };
}
const first = () => 0;

/** 0, 0.5, 0, 0.5, ...: in a pool of two or three, the first and the second entry in turn. */
function alternating(): () => number {
  let calls = 0;
  return () => (calls++ % 2) * 0.5;
}

function loaded(records: readonly unknown[] = fixture, level: DictLevel = "easy"): DictionaryGameState {
  return chooseLevel(dictionaryLoaded(initialDictionaryGame, records), level);
}

/** A game over `records` at `level` whose first word is the first entry of the pool. */
function playing(records: readonly unknown[], level: DictLevel = "hard"): DictionaryGameState {
  return startGame(loaded(records, level), first);
}

/** Presses `keys` in turn; later draws come from `random`. */
function press(state: DictionaryGameState, keys: readonly string[], random: () => number = first): DictionaryGameState {
  return keys.reduce((s, key) => gameKeyDown(s, key, false, random).state, state);
}

// US keys of the shipped layout: o ၥ, h ့, W ၪ, U ၪ့ (two code points); v လ, O ၧ, c ခ, J ဲ, E ၫ, I ၫ့.
const TYPE_ABLE = ["o", "h", "W"];
const TYPE_ABACK = ["v", "O", "c", "J", "I"];
const ABACK_BY_ONE = ["v", "O", "c", "J", "E", "h"];

describe("word pools", () => {
  it.each([
    ["easy", ["ၥ့ၪ", "ယဲၢ်", "တၢ", "တၢ"]],
    ["medium", ["ၥ့ၪ", "လၧခဲၫ့", "ယဲၢ်", "လွံၢ်", "တၢ", "တၢ", "  ဃီး ", "ယဲၢ်    "]],
    ["hard", ["ၥ့ၪ", "လၧခဲၫ့", "ယဲၢ်", "လွံၢ်", "တၢ", "တၢ", "လၧၫ့ ကဒုၩ ၦလဂၩဂၩ", "  ဃီး ", "ယဲၢ်    ", "ယဲၢ်     "]],
  ] as const)("%s holds the meanings up to its length in code points, as stored, in file order", (level, meanings) => {
    const state = loaded(fixture, level);
    expect(state.entries).toHaveLength(10);
    expect(state.pools[level].map((entry) => entry.meaning)).toEqual(meanings);
  });

  it("are what the word-list checker reports, one line per level", () => {
    expect(dictionaryGamePoolFigures(fixture).map(({ label, size }) => `${label}: ${size}`)).toEqual([
      "Dictionary typing game, easy: 4",
      "Dictionary typing game, medium: 8",
      "Dictionary typing game, hard: 10",
    ]);
  });

  it("are empty after a failed read, and a game over them still starts", () => {
    const state = dictionaryFailed(initialDictionaryGame);
    expect(state).toMatchObject({ loading: false, entries: [] });
    expect(startGame(state, first)).toMatchObject({ phase: "playing", current: undefined, timeLeft: 90 });
  });
});

describe("drawing a word", () => {
  const [able, aback] = loaded(fixture, "hard").pools.hard;

  it("draws nothing, and consumes no draw, from an empty pool", () => {
    const source = draws(0);
    expect(drawWord([], "x", source.random)).toBeUndefined();
    expect(source.count()).toBe(0);
  });

  it("gives a pool of one meaning after 21 draws, even when that repeats the previous meaning", () => {
    const pool = loaded([ONE, ONE], "easy").pools.easy;
    const source = draws(0.7);
    expect(drawWord(pool, ONE.meaning, source.random)?.meaning).toBe(ONE.meaning);
    expect(source.count()).toBe(21);
  });

  it("draws again while the draw repeats the previous meaning, stopping at the first other one", () => {
    const source = draws(0, 0, 0.6);
    expect(drawWord([able!, aback!], ABLE.meaning, source.random)).toBe(aback);
    expect(source.count()).toBe(3);
  });

  it("takes the first draw when there is no previous meaning", () => {
    const source = draws(0.6);
    expect(drawWord([able!, aback!], undefined, source.random)).toBe(aback);
    expect(source.count()).toBe(1);
  });
});

describe("starting and the clock", () => {
  it.each([
    ["easy", 90],
    ["medium", 75],
    ["hard", 60],
  ] as const)("a game at %s starts with %i s and a full time bar", (level, seconds) => {
    const state = playing(fixture, level);
    expect(state).toMatchObject({ phase: "playing", timeLeft: seconds, typedText: "", lastKeyOk: true });
    expect(timePercent(state.timeLeft, levelInfo(level).time)).toBe(100);
  });

  it("ends exactly when the level's time has run out, keeping the results", () => {
    let state = press(playing([ABLE], "easy"), TYPE_ABLE);
    for (let tick = 1; tick < 90; tick += 1) state = tickClock(state);
    expect(state).toMatchObject({ phase: "playing", timeLeft: 1 });
    state = tickClock(state);
    expect(state).toMatchObject({ phase: "finished", timeLeft: 0, score: 13, wordsTyped: 1 });
    expect(tickClock(state)).toBe(state);
  });

  it("Play Again resets the game and keeps the level and the hint setting; Settings returns to the menu", () => {
    let state = toggleShowEnglish(loaded(fixture, "medium"));
    state = press(startGame(state, first), ["x"]);
    for (let tick = 0; tick < 75; tick += 1) state = tickClock(state);
    expect(state).toMatchObject({ phase: "finished", wrongKeys: 1 });

    const again = startGame(state, first);
    expect(again).toMatchObject({ phase: "playing", level: "medium", showEnglish: false, timeLeft: 75, wrongKeys: 0 });
    expect(again.round).toBe(state.round + 1);
    expect(backToMenu(state)).toMatchObject({ phase: "menu", level: "medium", showEnglish: false });
  });

  it("changes the level and the hint only on the menu", () => {
    const game = playing(fixture, "easy");
    expect(chooseLevel(game, "hard")).toBe(game);
    expect(toggleShowEnglish(game)).toBe(game);
    expect(toggleShowEnglish(toggleShowEnglish(loaded()))).toMatchObject({ showEnglish: true });
  });
});

describe("keys", () => {
  it("completes a word key by key, scores it and draws a different meaning", () => {
    const source = draws(0, 0, 0.5);
    const start = playing([ABLE, ABACK], "medium");
    const typed = press(start, TYPE_ABLE.slice(0, 2));
    expect(typed).toMatchObject({ typedText: "ၥ့", score: 0 });

    const outcome = gameKeyDown(typed, "W", false, source.random);
    expect(outcome).toMatchObject({ consumed: true, completed: true });
    expect(outcome.state).toMatchObject({
      score: 13,
      wordsTyped: 1,
      streak: 1,
      bestStreak: 1,
      feedback: "correct",
      typedText: "",
      lastKeyOk: true,
    });
    expect(outcome.state.current?.meaning).toBe(ABACK.meaning);
    expect(source.count()).toBe(3);
    expect(clearFeedback(outcome.state).feedback).toBeUndefined();
  });

  it.each([
    // typed code points of လၧခဲၫ့, key, accepted: a key of several code points counts whole or not at all
    ["accepts a single code point that continues the target", 0, "v", true],
    ["accepts a character an input method delivers", 0, "လ", true],
    ["accepts a two-code-point output the target continues with", 4, "I", true],
    ["rejects an output the target holds only in part", 5, "I", false],
    ["rejects a single code point found elsewhere in the target", 0, "c", false],
  ])("%s", (_, position, key, accepted) => {
    const before = press(playing([ABACK]), ABACK_BY_ONE.slice(0, position));
    const outcome = gameKeyDown(before, key, false, first);
    expect(outcome.consumed).toBe(true);
    expect(outcome.state.lastKeyOk).toBe(accepted);
    expect(outcome.state.wrongKeys).toBe(accepted ? 0 : 1);
  });

  it("rejects an output that starts right but runs past the end of the target", () => {
    // "U" types ၪ့; the target ends with ၪ.
    const state = press(playing([ABLE]), ["o", "h", "U"]);
    expect(state).toMatchObject({ typedText: "ၥ့", lastKeyOk: false, wrongKeys: 1, wordsTyped: 0 });
  });

  it.each(["Enter", "ArrowLeft", "ArrowUp", "CapsLock", "x"])("%s is a wrong key: the streak ends, the text stays", (key) => {
    const random = alternating();
    const streaking = press(playing([ABLE, ABACK]), [...TYPE_ABLE, ...TYPE_ABACK, "o"], random);
    expect(streaking).toMatchObject({ streak: 2, typedText: "ၥ" });
    const outcome = gameKeyDown(streaking, key, false, random);
    expect(outcome.consumed).toBe(true);
    expect(outcome.state).toMatchObject({ lastKeyOk: false, wrongKeys: 1, streak: 0, bestStreak: 2, typedText: "ၥ" });
  });

  it.each(["Shift", "Control", "Alt", "Meta", "AltGraph", "Tab"])("%s is left to the window", (key) => {
    const state = press(playing([ABLE]), ["o"]);
    expect(gameKeyDown(state, key, false, first)).toEqual({ state, consumed: false, completed: false });
  });

  it("leaves key-downs of a composition to the input method", () => {
    const state = playing([ABLE]);
    expect(gameKeyDown(state, "o", true, first)).toEqual({ state, consumed: false, completed: false });
  });

  it("Backspace takes back a whole grapheme and clears the wrong mark", () => {
    const state = press(playing([ABACK]), ["v", "O", "c", "J", "x"]);
    expect(state).toMatchObject({ typedText: "လၧခဲ", lastKeyOk: false });
    const outcome = gameKeyDown(state, "Backspace", false, first);
    expect(outcome.consumed).toBe(true);
    expect(outcome.state).toMatchObject({ typedText: "လၧ", lastKeyOk: true, wrongKeys: 1 });
  });

  it("scores each word with the streak as it was before it", () => {
    // ၥ့ၪ (3 code points) and တၢ (2) in turn; streaks before them 0 to 5 add 0, 0, 1, 1, 2, 2.
    const random = alternating();
    const pair = [...TYPE_ABLE, "w", "ၢ"];
    const state = press(playing([ABLE, ONE], "easy"), [...pair, ...pair, ...pair], random);
    expect(state).toMatchObject({ wordsTyped: 6, streak: 6, bestStreak: 6, wrongKeys: 0 });
    expect(state.score).toBe(13 + 12 + 14 + 13 + 15 + 14);
  });

  it("Escape skips to another meaning and ends the streak without counting a wrong key", () => {
    const random = alternating();
    // ၥ့ၪ, လၧခဲၫ့ and ၥ့ၪ in a row (13 + 15 + 14), a wrong key, then လၧခဲၫ့ again (15) and one key of ၥ့ၪ.
    const keys = [...TYPE_ABLE, ...TYPE_ABACK, ...TYPE_ABLE, "x", "Backspace", ...TYPE_ABACK, "o"];
    const state = press(playing([ABLE, ABACK, ONE]), keys, random);
    expect(state).toMatchObject({ streak: 1, bestStreak: 3, wrongKeys: 1, score: 57, wordsTyped: 4, typedText: "ၥ" });

    const source = draws(0, 0.5);
    const outcome = gameKeyDown(state, "Escape", false, source.random);
    expect(outcome).toMatchObject({ consumed: true, completed: false });
    expect(outcome.state).toMatchObject({ streak: 0, bestStreak: 3, typedText: "", lastKeyOk: true, wrongKeys: 1, score: 57, wordsTyped: 4 });
    expect(outcome.state.current?.meaning).toBe(ABACK.meaning);
    expect(source.count()).toBe(2);
  });

  it("handles no key outside a game, nor in a game over an empty pool, which ends with zeros", () => {
    const menu = loaded();
    const empty = startGame(dictionaryLoaded(initialDictionaryGame, []), first);
    for (const state of [menu, empty]) {
      for (const key of ["o", "Escape", "Backspace", "Enter"]) {
        expect(gameKeyDown(state, key, false, first)).toEqual({ state, consumed: false, completed: false });
      }
    }
    let ended = empty;
    for (let tick = 0; tick < 90; tick += 1) ended = tickClock(ended);
    expect(ended).toMatchObject({ phase: "finished", score: 0, wordsTyped: 0, bestStreak: 0, wrongKeys: 0 });
    expect(accuracyPercent(ended.wordsTyped, ended.wrongKeys)).toBe(0);
  });
});

describe("scoring", () => {
  it.each([
    ["ၥ့ၪ (3 code points) as the first word", 3, 0, 13],
    ["a word of 5 code points", 5, 0, 15],
    ["a word of 16 code points", 16, 0, 15],
    ["a word of 1 code point", 1, 0, 11],
  ])("%s (%i code points, streak %i) scores %i", (_, length, streak, points) => {
    expect(wordPoints(length, streak)).toBe(points);
  });

  it.each([
    [0, 0],
    [1, 0],
    [2, 1],
    [3, 1],
    [4, 2],
    [5, 2],
    [6, 3],
    [7, 3],
    [8, 4],
    [9, 4],
    [10, 5],
    [11, 5],
    [40, 5],
  ])("a streak of %i before the word adds %i", (streak, bonus) => {
    expect(wordPoints(3, streak) - wordPoints(3, 0)).toBe(bonus);
  });

  it.each([
    [10, 5, 67],
    [0, 0, 0],
    [0, 3, 0],
    [4, 0, 100],
    [1, 7, 13], // 12.5 rounds up
    [2, 1, 67],
  ])("%i words and %i wrong keys give an accuracy of %i %%", (words, wrong, percent) => {
    expect(accuracyPercent(words, wrong)).toBe(percent);
  });
});
