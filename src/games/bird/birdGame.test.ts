import { describe, expect, it } from "vitest";
import { reverseKeyMap } from "../kit/index";
import { balloonColours, builtInPools } from "./birdData";
import {
  birdGameStatus,
  chooseDifficulty,
  dataLine,
  initialBirdGame,
  nextTargetChar,
  pointsForHit,
  pressKey,
  resultHeading,
  showMenu,
  startGame,
  stepFrame,
  tick,
  toggleShiftLatch,
  pressShift,
  withArenaSize,
  withPools,
  type Bird,
  type BirdGameState,
} from "./birdGame";

const KA = "\u1000"; // u
const KHA = "\u1001"; // c
const GA = "\u1002";

/** Uniform draws in the order given; running out is a test error, so every draw is accounted for. */
function draws(...values: number[]): () => number {
  let next = 0;
  return () => {
    if (next >= values.length) throw new Error(`draw ${next + 1} was not expected`);
    return values[next++]!;
  };
}

const noDraws = draws();

function bird(id: number, char: string, x: number, speed = 100): Bird {
  return { id, char, x, y: 8, speed, color: balloonColours[0]! };
}

/** A game in play since time 0, with the birds given and no spawn due before time 1500. */
function playing(birds: readonly Bird[] = [], changes: Partial<BirdGameState> = {}): BirdGameState {
  return { ...startGame(initialBirdGame, 0), birds, lastSpawnTime: 0, birdCounter: birds.length, ...changes };
}

const press = (state: BirdGameState, keyToken: string, mappedText: string) => pressKey(state, { keyToken, mappedText });

describe("key presses", () => {
  it.each([
    ["the leftmost of two same-text birds falls first", [bird(1, KA, 300), bird(2, KA, 200)], 2],
    ["on equal x the bird spawned first falls", [bird(1, KHA, 150), bird(2, KA, 200), bird(3, KA, 200)], 2],
    ["a bird further left with another text is no aim", [bird(1, KHA, 50), bird(2, KA, 400)], 2],
  ])("%s", (_, birds, fallen) => {
    const next = press(playing(birds), "u", KA);
    expect(next.birds.map((b) => b.id)).toEqual(birds.map((b) => b.id).filter((id) => id !== fallen));
    expect(next).toMatchObject({ score: 10, combo: 1, bestCombo: 1, mistakes: 0 });
    expect(next.feedback).toEqual({ keyToken: "u", mappedText: KA, matched: true });
  });

  it.each([
    ["the space bar", " ", " "],
    ["a key no bird carries", "c", KHA],
    ["part of a bird's text", "g", "\u1010"],
  ])("%s is a mistake that breaks the combo", (_, keyToken, mappedText) => {
    const state = playing([bird(1, KA, 100), bird(2, "\u1010\u102F", 300)], { combo: 4, bestCombo: 4, score: 70 });
    const next = press(state, keyToken, mappedText);
    expect(next.birds).toBe(state.birds);
    expect(next).toMatchObject({ combo: 0, bestCombo: 4, score: 70, mistakes: 1 });
    expect(next.feedback).toEqual({ keyToken, mappedText, matched: false });
  });

  it.each([
    [1, 10],
    [2, 12],
    [10, 28],
    [11, 30],
    [40, 30],
  ])("a hit at combo %i scores %i", (combo, points) => {
    expect(pointsForHit(combo)).toBe(points);
    const next = press(playing([bird(1, KA, 100)], { combo: combo - 1, bestCombo: 50 }), "u", KA);
    expect(next.score).toBe(points);
    expect(next.bestCombo).toBe(50);
  });

  it("counts nothing outside play", () => {
    const finished = { ...playing([bird(1, KA, 100)]), gameState: "finished" as const };
    expect(press(finished, "u", KA)).toBe(finished);
  });
});

describe("spawning", () => {
  it("draws text, height, speed and colour in that order, right of the arena, and moves the bird in its first frame", () => {
    const state = withArenaSize(playing([], { lastSpawnTime: -Infinity }), { width: 1000, height: 300 });
    // Text 0.5 of 13 → index 6; y = 8 + 0.5 × (124 − 8); speed = 70 + 0.2 × 25; colour index 5.
    const next = stepFrame(state, { now: 50, random: draws(0.5, 0.5, 0.2, 0.99) });
    expect(next.birds).toEqual([
      { id: 1, char: builtInPools.easy[6], x: 1090 - 75 * 0.05, y: 66, speed: 75, color: balloonColours[5] },
    ]);
    expect(next).toMatchObject({ birdCounter: 1, lastSpawnTime: 50, lastFrameTime: 50 });
  });

  it("redraws the text while it equals the current target's, and lets it repeat other birds", () => {
    // Index 0 is the target's text, index 1 another bird's.
    const state = playing([bird(1, KA, 100), bird(2, KHA, 600)], { lastSpawnTime: -Infinity });
    const next = stepFrame(state, { now: 0, random: draws(0, 0, 1 / 13, 0, 0, 0) });
    expect(next.birds.map((b) => b.char)).toEqual([KA, KHA, KHA]);
  });

  it("takes a pool of one without a text draw", () => {
    const state = playing([bird(1, GA, 100)], { lastSpawnTime: -Infinity, pools: { ...builtInPools, easy: [GA] } });
    expect(stepFrame(state, { now: 0, random: draws(0, 0, 0) }).birds.map((b) => b.char)).toEqual([GA, GA]);
  });

  it("spawns once per interval of the difficulty, at most once a frame, however late the frame", () => {
    let state = playing([], { lastSpawnTime: -Infinity, difficulty: "hard" });
    const spawnTimes: number[] = [];
    for (const now of [0, 16, 779, 780, 5000, 5016]) {
      state = stepFrame(state, { now, random: () => 0.3 });
      if (state.lastSpawnTime === now) spawnTimes.push(now);
    }
    expect(spawnTimes).toEqual([0, 780, 5000]);
    expect(state.birds.map((b) => b.id)).toEqual([1, 2, 3]);
  });
});

describe("frame step", () => {
  it("moves birds by elapsed time, clamped at a tenth of a second", () => {
    let state = playing([bird(1, KA, 500, 100)]);
    state = stepFrame(state, { now: 20, random: noDraws });
    expect(state.birds[0]!.x).toBeCloseTo(498);
    state = stepFrame(state, { now: 1020, random: noDraws });
    expect(state.birds[0]!.x).toBeCloseTo(488);
  });

  it("charges one heart per bird that left in the frame and breaks the combo", () => {
    const birds = [bird(1, KA, -103, 200), bird(2, KHA, -105, 200), bird(3, GA, 300), bird(4, KA, -111, 100)];
    const next = stepFrame(playing(birds, { combo: 3 }), { now: 50, random: noDraws });
    // Moved by 10, 10, 5 and 5 px: three end left of -112.
    expect(next.birds.map((b) => b.id)).toEqual([3]);
    expect(next).toMatchObject({ lives: 2, missedBirds: 3, combo: 0, gameState: "playing" });
  });

  it("never goes below zero hearts, and the last heart ends the game", () => {
    const birds = [bird(1, KA, -111, 100), bird(2, KA, -111, 100), bird(3, KA, -111, 100)];
    const next = stepFrame(playing(birds, { lives: 2 }), { now: 50, random: noDraws });
    expect(next).toMatchObject({ lives: 0, missedBirds: 3, gameState: "finished" });
    expect(stepFrame(next, { now: 100, random: noDraws })).toBe(next);
  });
});

describe("clock and results", () => {
  it("ends the game on the tick that finds one second left", () => {
    expect(tick(playing([], { timeLeft: 2 }))).toMatchObject({ timeLeft: 1, gameState: "playing" });
    expect(tick(playing([], { timeLeft: 1 }))).toMatchObject({ timeLeft: 0, gameState: "finished" });
  });

  it.each([
    ["time ran out with hearts left", "Time Up!", 0, 3],
    ["time and hearts ran out together", "Game Over!", 0, 0],
    ["hearts ran out first", "Game Over!", 17, 0],
  ])("%s: %s", (_, heading, timeLeft, lives) => {
    expect(resultHeading(playing([], { timeLeft, lives, gameState: "finished" }))).toBe(heading);
  });

  it("the frame that takes the last heart in the last second ends the game as lost", () => {
    const state = playing([bird(1, KA, -111, 100)], { timeLeft: 1, lives: 1 });
    const over = tick(stepFrame(state, { now: 50, random: noDraws }));
    expect(over).toMatchObject({ gameState: "finished", lives: 0, timeLeft: 1 });
    expect(resultHeading(over)).toBe("Game Over!");
  });
});

describe("start, menu and arena", () => {
  it("starts afresh but keeps difficulty, pools and arena; Shift starts released", () => {
    const pools = { ...builtInPools, medium: [KA, KHA] };
    let state = chooseDifficulty(withPools(initialBirdGame, pools), "medium");
    state = withArenaSize(startGame(state, 0), { width: 900, height: 250 });
    state = toggleShiftLatch(pressShift(press(stepFrame(state, { now: 10, random: () => 0.4 }), "u", KA)));
    state = tick({ ...state, lives: 0, gameState: "finished" });
    const again = startGame(state, 5000);
    expect(again).toMatchObject({
      gameState: "playing",
      difficulty: "medium",
      pools,
      arena: { width: 900, height: 250 },
      timeLeft: 60,
      score: 0,
      combo: 0,
      bestCombo: 0,
      lives: 5,
      missedBirds: 0,
      mistakes: 0,
      birds: [],
      feedback: undefined,
      shift: { held: false, latched: false },
      birdCounter: 0,
      lastFrameTime: 5000,
      round: state.round + 1,
    });
    expect(stepFrame(again, { now: 5001, random: () => 0.4 }).birds).toHaveLength(1);
  });

  it("does not start with an empty pool", () => {
    const state = withPools(initialBirdGame, { ...builtInPools, easy: [] });
    expect(startGame(state, 0)).toBe(state);
  });

  it("changes difficulty only in the menu, and Settings leads back to it from the results", () => {
    const finished = { ...playing(), gameState: "finished" as const };
    expect(chooseDifficulty(finished, "hard")).toBe(finished);
    expect(showMenu(finished).gameState).toBe("menu");
    expect(chooseDifficulty(showMenu(finished), "hard").difficulty).toBe("hard");
  });

  it.each([
    [{ width: 1100.4, height: 320.5 }, { width: 1100, height: 321 }],
    [{ width: 500, height: 120 }, { width: 640, height: 180 }],
  ])("measures the arena %j as %j", (measured, kept) => {
    expect(withArenaSize(playing(), measured).arena).toEqual(kept);
  });

  it("starts birds 730 px from the left of an arena narrower than 640 px", () => {
    const state = withArenaSize(playing([], { lastSpawnTime: -Infinity }), { width: 500, height: 200 });
    expect(stepFrame(state, { now: 0, random: () => 0 }).birds[0]!.x).toBe(730);
  });
});

describe("status and menu texts", () => {
  it("reports the leftmost bird's text as the next target and the time in whole percent", () => {
    const state = playing([bird(1, KHA, 400), bird(2, KA, 120), bird(3, GA, 120)], { timeLeft: 37, missedBirds: 2 });
    expect(nextTargetChar(state)).toBe(KA);
    expect(birdGameStatus(state)).toMatchObject({ nextTarget: KA, timerPercent: 62, missed: 2, gameState: "playing" });
    expect(birdGameStatus(playing()).nextTarget).toBe("");
  });

  it("counts the ready texts of the chosen difficulty: 13 built in, then the word list's", () => {
    expect(dataLine(initialBirdGame)).toBe("Data source: public/englishtopwo.json \u2022 Ready tokens: 13");
    expect(dataLine(chooseDifficulty(initialBirdGame, "hard"))).toMatch(/Ready tokens: 23$/);
    const fromList = withPools(initialBirdGame, { easy: [KA, KHA], medium: [KA, KHA], hard: [KA, KHA, "\u1014\u102E\u106A"] });
    expect(dataLine(fromList)).toMatch(/Ready tokens: 2$/);
    expect(dataLine(chooseDifficulty(fromList, "hard"))).toMatch(/Ready tokens: 3$/);
  });

  it("builds every built-in text from one key press", () => {
    for (const text of builtInPools.hard) expect(reverseKeyMap.has(text)).toBe(true);
  });
});
