import { describe, expect, it } from "vitest";
import {
  chooseWord,
  initialUnderwaterState,
  nextTargetToken,
  nextTargetWord,
  pressKey,
  resizeArena,
  resultHeading,
  skipTarget,
  startGame,
  stepFrame,
  targetOf,
  tickClock,
  type SeaCreature,
  type UnderwaterState,
} from "./underwaterGame";
import type { WordEntry } from "./wordPool";

// Fixture words are strings of single-key outputs, not Karen words: u, d, c, x, Shift+y.
const K = "\u1000";
const I = "\u102D";
const C = "\u1001";
const T = "\u1011";
const QH = "\u1069\u1037";

const entry = (...tokens: string[]): WordEntry => ({ word: tokens.join(""), tokens });
const POOL: readonly WordEntry[] = [entry(K, I), entry(C, QH, T), entry(T, I, K, C, I)];

/** Random draws in turn; running out is a test fault. */
function draws(...values: number[]): () => number {
  return () => {
    const value = values.shift();
    if (value === undefined) throw new Error("no draw left");
    return value;
  };
}

const noDraws = draws();

let nextId = 1;
function creature(word: WordEntry, x: number, progress = 0): SeaCreature {
  return { id: nextId++, word: word.word, tokens: word.tokens, progress, x, y: 40, speed: 60, colorIndex: 0, variant: "fish" };
}

function playing(creatures: SeaCreature[], changes: Partial<UnderwaterState> = {}): UnderwaterState {
  return { ...startGame({ ...initialUnderwaterState, pool: POOL }, 0), creatures, ...changes };
}

/** Presses the keys that type `texts` in turn (key tokens do not matter to the rules). */
function type(state: UnderwaterState, ...texts: string[]): UnderwaterState {
  return texts.reduce((current, text) => pressKey(current, "k", text), state);
}

describe("key presses", () => {
  it.each<[string, number, number, number]>([
    // combo before the word, score after its first four tokens, score after the last
    ["the first word of a combo", 0, 12, 45],
    ["the fourth word in a row", 3, 12, 51],
    ["a long combo caps its part at 30", 20, 12, 73],
  ])("a 5-token word: %s", (_name, combo, afterFour, afterFive) => {
    const word = POOL[2]!;
    let state = playing([creature(word, 300)], { combo, bestCombo: combo });
    state = type(state, ...word.tokens.slice(0, 4));
    expect(state.score).toBe(afterFour);
    expect(state.creatures[0]!.progress).toBe(4);
    expect(state.combo).toBe(combo);

    state = type(state, word.tokens[4]!);
    expect(state.score).toBe(afterFive);
    expect(state.creatures).toEqual([]);
    expect(state.combo).toBe(combo + 1);
    expect(state.bestCombo).toBe(combo + 1);
    expect(state.feedback).toEqual({ keyToken: "k", mappedText: word.tokens[4], matched: true });
  });

  it("advances only the leftmost of two animals expecting the same token; the earlier on equal x", () => {
    const a = creature(POOL[0]!, 500);
    const b = creature(POOL[0]!, 200);
    const c = creature(POOL[0]!, 200);
    const state = type(playing([a, b, c]), K);
    expect(state.creatures.map((each) => each.progress)).toEqual([0, 1, 0]);
  });

  it("advances a non-target animal that expects the key, and leaves the hint on the target", () => {
    const target = creature(POOL[0]!, 100);
    const other = creature(POOL[1]!, 400);
    const state = type(playing([other, target], { combo: 2 }), C);
    expect(state.creatures.map((each) => each.progress)).toEqual([1, 0]);
    expect(targetOf(state)?.id).toBe(target.id);
    expect(nextTargetToken(state)).toBe(K);
    expect(state.combo).toBe(2);
    expect(state.score).toBe(3);
    expect(state.feedback?.matched).toBe(true);
  });

  it.each<[string, string]>([
    ["a key in no animal's word", "\u1019"],
    ["the space bar", " "],
    ["a token the target has typed already", K],
    ["a token the other animal has typed already", QH],
  ])("%s is a mistake that keeps every animal's progress", (_name, text) => {
    // The target waits for d, the other animal for x.
    const before = playing([creature(POOL[1]!, 300, 2), creature(POOL[0]!, 100, 1)], { combo: 4, score: 30 });
    const state = pressKey(before, "q", text);
    expect(state.creatures).toEqual(before.creatures);
    expect(state.combo).toBe(0);
    expect(state.mistakes).toBe(1);
    expect(state.score).toBe(30);
    expect(state.feedback).toEqual({ keyToken: "q", mappedText: text, matched: false });
  });

  it("counts nothing outside play", () => {
    const menu = { ...initialUnderwaterState, pool: POOL };
    expect(pressKey(menu, "u", K)).toBe(menu);
  });
});

describe("Escape", () => {
  it("changes nothing with no animal on screen", () => {
    const state = playing([]);
    expect(skipTarget(state)).toBe(state);
  });

  it("removes the leftmost animal even part-typed, for a heart, a miss and the combo", () => {
    const right = creature(POOL[0]!, 400);
    const left = creature(POOL[1]!, 90, 2);
    const state = skipTarget(playing([right, left], { combo: 3, missedCreatures: 1 }));
    expect(state.creatures).toEqual([right]);
    expect(state.lives).toBe(4);
    expect(state.missedCreatures).toBe(2);
    expect(state.combo).toBe(0);
    expect(state.feedback).toEqual({ keyToken: "esc", mappedText: "skip", matched: false });
    expect(state.phase).toBe("playing");
  });

  it("ends the game when it takes the last heart", () => {
    const state = skipTarget(playing([creature(POOL[0]!, 90)], { lives: 1 }));
    expect(state.lives).toBe(0);
    expect(state.phase).toBe("finished");
    expect(resultHeading(state)).toBe("Game Over!");
  });
});

describe("frames", () => {
  const fresh = (changes: Partial<UnderwaterState> = {}): UnderwaterState =>
    startGame({ ...initialUnderwaterState, pool: POOL, arena: { width: 1000, height: 300 }, ...changes }, 5000);

  it("spawns on the first frame, drawing word, y, speed, colour and kind in that order, and moves it at once", () => {
    // 0.5 → the second word; y = 14 + 0.5 × (148 − 14); speed = 56 + 0.25 × 28; colour 4; jelly.
    const state = stepFrame(fresh(), { random: draws(0.5, 0.5, 0.25, 0.99, 0.7), now: 5050 });
    expect(state.creatures).toEqual<SeaCreature[]>([
      { id: 1, word: POOL[1]!.word, tokens: POOL[1]!.tokens, progress: 0, x: 1132 - 63 * 0.05, y: 81, speed: 63, colorIndex: 4, variant: "jelly" },
    ]);
    expect(state.creatureCounter).toBe(1);
    expect(state.lastSpawn).toBe(5050);
  });

  it("spawns again only once the difficulty's interval has passed", () => {
    let state = stepFrame(fresh({ difficulty: "hard" }), { random: draws(0, 0, 0, 0, 0), now: 5016 });
    state = stepFrame(state, { random: noDraws, now: 5965 });
    expect(state.creatures).toHaveLength(1);
    state = stepFrame(state, { random: draws(0.9, 0, 0, 0, 0), now: 5966 });
    expect(state.creatures.map((each) => each.id)).toEqual([1, 2]);
  });

  it("never gives a new animal the target's word, though it may repeat another's", () => {
    const state = playing([creature(POOL[1]!, 400), creature(POOL[0]!, 100)]);
    // 0.1 hits the target's word and is drawn again; 0.5 gives the other animal's word.
    expect(chooseWord(POOL, nextTargetWord(state), draws(0.1, 0.5))).toBe(POOL[1]);
    expect(chooseWord(POOL, "", draws(0.1))).toBe(POOL[0]);
    expect(chooseWord([POOL[0]!], POOL[0]!.word, noDraws)).toBe(POOL[0]);
    expect(chooseWord([], "", noDraws)).toBeUndefined();
  });

  it("removes animals below -130 px, each for a heart and a miss, and resets the combo", () => {
    const out1 = creature(POOL[0]!, -125); // 60 px/s × 0.1 s (clamped) → -131
    const out2 = creature(POOL[1]!, -128);
    const stays = creature(POOL[2]!, -123.5); // → -129.5
    let state = playing([out1, stays, out2], { combo: 5, missedCreatures: 1, lastSpawn: 0, lastFrame: 0 });
    state = stepFrame(state, { random: noDraws, now: 900 });
    expect(state.creatures.map((each) => [each.id, each.x])).toEqual([[stays.id, -129.5]]);
    expect(state.lives).toBe(3);
    expect(state.missedCreatures).toBe(3);
    expect(state.combo).toBe(0);
    expect(state.phase).toBe("playing");
  });

  it("does nothing to the combo when no animal swims out", () => {
    const state = stepFrame(playing([creature(POOL[0]!, 500)], { combo: 5, lastSpawn: 0, lastFrame: 0 }), { random: noDraws, now: 16 });
    expect(state.combo).toBe(5);
    expect(state.creatures[0]!.x).toBeCloseTo(500 - 0.96);
  });
});

describe("clock and hearts", () => {
  it("ends after 60 ticks with time up", () => {
    let state = playing([]);
    for (let i = 0; i < 59; i++) state = tickClock(state);
    expect([state.timeLeft, state.phase]).toEqual([1, "playing"]);
    state = tickClock(state);
    expect([state.timeLeft, state.phase]).toEqual([0, "finished"]);
    expect(resultHeading(state)).toBe("Time Up!");
    expect(tickClock(state)).toBe(state);
  });

  it("names no target once the game is over, though animals were left", () => {
    const state = skipTarget(playing([creature(POOL[0]!, 90), creature(POOL[1]!, 300)], { lives: 1 }));
    expect(state.creatures).toHaveLength(1);
    expect([nextTargetToken(state), nextTargetWord(state)]).toEqual(["", ""]);
  });

  it("says Game Over when the last heart goes in the last second", () => {
    let state = playing([creature(POOL[0]!, -129)], { lives: 1, timeLeft: 1, lastSpawn: 0, lastFrame: 0 });
    state = stepFrame(state, { random: noDraws, now: 100 });
    state = tickClock(state);
    expect(state.phase).toBe("finished");
    expect(state.lives).toBe(0);
    expect(resultHeading(state)).toBe("Game Over!");
    expect(resultHeading({ ...state, timeLeft: 0 })).toBe("Game Over!");
  });
});

describe("start and arena", () => {
  it("starts nothing without words", () => {
    expect(startGame(initialUnderwaterState, 0)).toBe(initialUnderwaterState);
  });

  it("starts afresh with the same difficulty and arena", () => {
    const finished: UnderwaterState = {
      ...playing([creature(POOL[0]!, 10)], { score: 90, combo: 2, bestCombo: 4, lives: 0, missedCreatures: 5, mistakes: 3, timeLeft: 12 }),
      phase: "finished",
      difficulty: "medium",
      arena: { width: 700, height: 190 },
      creatureCounter: 9,
      feedback: { keyToken: "u", mappedText: K, matched: true },
      shift: { held: true, latched: true },
    };
    const state = startGame(finished, 1234);
    expect(state).toMatchObject({
      phase: "playing",
      difficulty: "medium",
      arena: { width: 700, height: 190 },
      timeLeft: 60,
      score: 0,
      combo: 0,
      bestCombo: 0,
      lives: 5,
      missedCreatures: 0,
      mistakes: 0,
      feedback: undefined,
      shift: { held: false, latched: false },
      creatures: [],
      creatureCounter: 0,
      lastFrame: 1234,
    });
    expect(state.round).toBe(finished.round + 1);
  });

  it.each<[string, { width: number; height: number }, { width: number; height: number }]>([
    ["a roomy arena, rounded", { width: 1203.4, height: 311.6 }, { width: 1203, height: 312 }],
    ["a narrow, low arena is taken as 640 × 190", { width: 500, height: 150 }, { width: 640, height: 190 }],
  ])("measures %s", (_name, measured, arena) => {
    expect(resizeArena(playing([]), measured).arena).toEqual(arena);
  });

  it("starts animals 772 px from the left of an arena narrower than 640 px", () => {
    const narrow = resizeArena(playing([]), { width: 480, height: 200 });
    const state = stepFrame(narrow, { random: draws(0, 0, 0, 0, 0), now: 0 });
    expect(state.creatures[0]!.x).toBe(772);
  });
});
