import { describe, expect, it } from "vitest";
import {
  createFruitGame,
  frameStep,
  onlyFruitsMoved,
  pressKey,
  removeSlash,
  resultHeading,
  slicedCount,
  startGame,
  tick,
  withArenaHeight,
  withPools,
  type Fruit,
  type FruitGame,
} from "./fruitNinja";
import { spawnIntervalMs, type Difficulty, type Speed } from "./tables";

/** A random source that returns `draws` in turn and fails when they run out. */
function draws(...values: number[]): () => number {
  let i = 0;
  return () => {
    if (i >= values.length) throw new Error("unexpected draw");
    return values[i++]!;
  };
}

const noDraws = draws();
const START = 1_000;

function fruit(id: number, char: string, y: number, extra: Partial<Fruit> = {}): Fruit {
  return { id, char, x: 50, y, vx: 0, vy: 0, color: "rose", ...extra };
}

/** A game in play since START whose last spawn was just now, so frames spawn nothing. */
function playing(extra: Partial<FruitGame> = {}): FruitGame {
  const started = startGame(createFruitGame(() => 0.5), START);
  return { ...started, lastSpawnTime: START, ...extra };
}

describe("spawn interval", () => {
  it.each<[Difficulty, Speed, number]>([
    ["easy", "slow", 2333],
    ["easy", "normal", 1400],
    ["easy", "fast", 1077],
    ["easy", "veryFast", 875],
    ["medium", "slow", 1667],
    ["medium", "normal", 1000],
    ["medium", "fast", 769],
    ["medium", "veryFast", 625],
    ["hard", "slow", 1167],
    ["hard", "normal", 700],
    ["hard", "fast", 538],
    ["hard", "veryFast", 438],
  ])("%s at %s speed spawns every %i ms", (difficulty, speed, ms) => {
    expect(spawnIntervalMs(difficulty, speed)).toBe(ms);
  });
});

describe("frame step", () => {
  it("spawns on the first frame of a game, drawing text, colour, x, vx and vy in that order, and moves the new fruit", () => {
    // The clock reads less than any spawn interval: the start still counts as long past.
    const game = startGame(createFruitGame(() => 0), 5);
    const next = frameStep(game, { random: draws(0.5, 0.3, 0.25, 0.75, 0.5), now: 21 });
    expect(next.fruits).toHaveLength(1);
    const [spawned] = next.fruits;
    // Pool index floor(0.5 × 22) = 11, colour index floor(0.3 × 8) = 2, one 16 ms unit of motion.
    expect(spawned).toMatchObject({ id: 1, char: "\u1015", color: "emerald", vx: 0.375 });
    expect(spawned!.x).toBeCloseTo(30.375, 10);
    expect(spawned!.vy).toBeCloseTo(-7.88, 10);
    expect(spawned!.y).toBeCloseTo(500 + 20 - 7.88, 10);
    expect(next.fruitCounter).toBe(1);
    expect(next.lastSpawnTime).toBe(21);
  });

  it("scales the launch by the speed's motion multiplier and starts fruits below the measured arena", () => {
    const game = withArenaHeight(startGame({ ...createFruitGame(() => 0), speed: "veryFast" }, 0), 333.4);
    const [spawned] = frameStep(game, { random: draws(0, 0, 0, 1 - Number.EPSILON, 0), now: 0 }).fruits;
    // No time has passed: the fruit sits where it spawned.
    expect(spawned).toMatchObject({ char: "\u1000", color: "rose", x: 10, y: 333 + 20, vy: -7.5 });
    expect(spawned!.vx).toBeCloseTo(0.9375, 10);
  });

  it("spawns again only once strictly more than the interval has passed, and never twice in one frame", () => {
    let game = playing(); // easy, normal: every 1400 ms
    game = frameStep(game, { random: noDraws, now: START + 1400 });
    expect(game.fruits).toHaveLength(0);
    game = frameStep(game, { random: draws(0, 0, 0, 0, 0), now: START + 1401 });
    expect(game.fruits).toHaveLength(1);
    // A stall of several intervals still brings a single fruit.
    game = frameStep(game, { random: draws(0, 0, 0, 0, 0), now: START + 1401 + 5 * 1400 });
    expect(game.fruits.map((f) => f.id)).toEqual([1, 2]);
  });

  it("moves by the elapsed time, velocity first, and at most 3 units after a stall", () => {
    // The last spawn is no further back than the longest step, so no frame here spawns.
    const game = playing({ lastSpawnTime: START + 5_000, fruits: [fruit(1, "\u1000", 400, { vx: 1, vy: -10 })] });
    const cases: [number, number][] = [
      [8, 0.5],
      [16, 1],
      [48, 3],
      [5_000, 3],
    ];
    for (const [elapsed, units] of cases) {
      const [moved] = frameStep(game, { random: noDraws, now: START + elapsed }).fruits;
      const vy = -10 + 0.12 * units;
      expect(moved!.vy).toBeCloseTo(vy, 10);
      expect(moved!.y).toBeCloseTo(400 + vy * units, 10);
      expect(moved!.x).toBeCloseTo(50 + units, 10);
    }
  });

  it("lets fruits drift past a side edge unclamped", () => {
    const game = playing({ fruits: [fruit(1, "\u1000", 300, { x: 99, vx: 1 })] });
    expect(frameStep(game, { random: noDraws, now: START + 48 }).fruits[0]!.x).toBeCloseTo(102, 10);
  });

  it.each([
    { name: "two misses with five lives", lives: 5, combo: 4, falling: 2, lives_: 3, state: "playing" },
    { name: "three misses with two lives", lives: 2, combo: 4, falling: 3, lives_: 0, state: "finished" },
  ])("charges every fruit lost in one frame: $name", ({ lives, combo, falling, lives_, state }) => {
    const low = Array.from({ length: falling }, (_, i) => fruit(i + 1, "\u1000", 559, { vy: 5 }));
    const high = fruit(9, "\u1001", 100);
    const game = playing({ lives, combo, maxCombo: combo, missed: 1, fruits: [...low, high] });
    const next = frameStep(game, { random: noDraws, now: START + 16 });
    expect(next.fruits.map((f) => f.id)).toEqual([9]);
    expect(next.missed).toBe(1 + falling);
    expect(next.lives).toBe(lives_);
    expect(next.combo).toBe(0);
    expect(next.maxCombo).toBe(combo);
    expect(next.gameState).toBe(state);
    if (state === "finished") expect(resultHeading(next)).toBe("Game Over!");
  });

  it("keeps a fruit until it is below the miss line of the measured arena", () => {
    const game = withArenaHeight(playing({ fruits: [fruit(1, "\u1000", 330, { vy: 5 })] }), 280);
    const next = frameStep(game, { random: noDraws, now: START + 16 });
    expect(next.fruits).toHaveLength(1); // 335.12, not yet past 340
    expect(frameStep(next, { random: noDraws, now: START + 32 }).missed).toBe(1);
  });

  it("does nothing outside play", () => {
    const menu = createFruitGame(() => 0);
    expect(frameStep(menu, { random: noDraws, now: 99_999 })).toBe(menu);
  });
});

describe("slicing", () => {
  it("slices the lowest of two fruits with the same text first, then the other", () => {
    const game = playing({ fruits: [fruit(1, "\u1000", 100, { x: 20 }), fruit(2, "\u1000", 300, { x: 70 }), fruit(3, "\u1001", 400)] });
    const first = pressKey(game, "u");
    expect(first.fruits.map((f) => f.id)).toEqual([1, 3]);
    expect(first.slashes).toEqual([{ id: 1, x: 70, y: 300, char: "\u1000" }]);
    const second = pressKey(first, "u");
    expect(second.fruits.map((f) => f.id)).toEqual([3]);
    expect(second.slashes.map((s) => [s.id, s.x])).toEqual([
      [1, 70],
      [2, 20],
    ]);
    expect(second).toMatchObject({ score: 20, combo: 2, maxCombo: 2, typed: "\u1000", lives: 5 });
  });

  it("slices the earlier of two fruits at the same height", () => {
    const game = playing({ fruits: [fruit(4, "\u1000", 200, { x: 30 }), fruit(5, "\u1000", 200, { x: 60 })] });
    expect(pressKey(game, "u").fruits.map((f) => f.id)).toEqual([5]);
  });

  it.each([
    { key: "Q", fruitText: "\u1069", why: "a shifted key's output" },
    { key: "\u101E", fruitText: "\u101E", why: "a Karen character from a system input method" },
    { key: "\\", fruitText: "\u1014\u102E\u106A", why: "a key typing several code points" },
  ])("slices with $why", ({ key, fruitText }) => {
    const next = pressKey(playing({ fruits: [fruit(1, fruitText, 200)] }), key);
    expect(next.fruits).toEqual([]);
    expect(next.typed).toBe(fruitText);
  });

  it.each(["x", "Enter", "Backspace", "ArrowLeft"])("%s slicing nothing costs nothing and keeps the combo", (key) => {
    const game = playing({ score: 30, combo: 3, maxCombo: 3, fruits: [fruit(1, "\u1000", 200)] });
    const next = pressKey(game, key);
    expect(next).toEqual({ ...game, typed: key === "x" ? "\u1011" : key });
  });

  it.each(["Escape", "Shift", "Control", "Alt", "Meta", "AltGraph", "Process"])("ignores %s entirely", (key) => {
    const game = playing({ typed: "\u1000", fruits: [fruit(1, key, 200)] });
    expect(pressKey(game, key)).toBe(game);
  });

  it("scores the difficulty's points per slice whatever the combo, and Sliced counts the slices", () => {
    const texts = ["\u1000", "\u1001", "\u1002", "\u1004"];
    const keys = ["u", "c", ":", "i"];
    let game = playing({ difficulty: "medium", fruits: texts.map((text, i) => fruit(i + 1, text, 100 + i)) });
    for (const key of keys) game = pressKey(game, key);
    game = pressKey(game, "u"); // nothing left to slice
    expect(game.score).toBe(60);
    expect(slicedCount(game)).toBe(4);
    expect(game.maxCombo).toBe(4);
  });

  it("takes a slash away by its id", () => {
    const game = pressKey(pressKey(playing({ fruits: [fruit(1, "\u1000", 1), fruit(2, "\u1001", 2)] }), "u"), "c");
    expect(removeSlash(game, 1).slashes.map((s) => s.id)).toEqual([2]);
    expect(removeSlash(game, 7)).toBe(game);
  });
});

describe("clock and end of game", () => {
  it("ends on the 60th tick with Time's Up!", () => {
    let game = playing();
    for (let i = 0; i < 59; i++) game = tick(game);
    expect(game).toMatchObject({ timeLeft: 1, gameState: "playing" });
    game = tick(game);
    expect(game).toMatchObject({ timeLeft: 0, gameState: "finished" });
    expect(resultHeading(game)).toBe("Time's Up!");
    expect(tick(game)).toBe(game);
  });

  it("reads Game Over! when the lives ran out as the time did", () => {
    expect(resultHeading({ ...playing(), lives: 0, timeLeft: 0, gameState: "finished" })).toBe("Game Over!");
  });

  it("starts a new game afresh, keeping settings, pools, stars and arena height", () => {
    const pools = { easy: ["\u1000"], medium: ["\u1000"], hard: ["\u1000"] };
    const over: FruitGame = {
      ...withArenaHeight(withPools(playing({ difficulty: "hard", speed: "slow" }), pools), 420),
      gameState: "finished",
      score: 80,
      combo: 2,
      maxCombo: 4,
      missed: 5,
      lives: 0,
      timeLeft: 17,
      fruits: [fruit(3, "\u1000", 20)],
      slashes: [{ id: 4, x: 1, y: 1, char: "\u1000" }],
      typed: "\u1000",
      fruitCounter: 3,
      slashCounter: 4,
      lastSpawnTime: 50_000,
    };
    const again = startGame(over, 60_000);
    expect(again).toEqual({
      ...over,
      gameState: "playing",
      score: 0,
      combo: 0,
      maxCombo: 0,
      missed: 0,
      lives: 5,
      timeLeft: 60,
      fruits: [],
      slashes: [],
      typed: "",
      fruitCounter: 0,
      slashCounter: 0,
      lastSpawnTime: Number.NEGATIVE_INFINITY,
      lastFrameTime: 60_000,
      round: over.round + 1,
    });
    // Right after a recent spawn in the last game, the first frame still spawns.
    expect(frameStep(again, { random: draws(0, 0, 0, 0, 0), now: 60_016 }).fruits).toHaveLength(1);
  });
});

describe("pools during play", () => {
  it("draws from the playing pool of the difficulty, and from new pools once they arrive", () => {
    const pools = { easy: ["E"], medium: ["M"], hard: ["H"] };
    const game = withPools(playing({ difficulty: "hard", lastSpawnTime: Number.NEGATIVE_INFINITY }), pools);
    // The hard playing pool is easy + medium + hard: index floor(0.7 × 3) = 2.
    expect(frameStep(game, { random: draws(0.7, 0, 0, 0, 0), now: START }).fruits[0]!.char).toBe("H");
    const medium = { ...game, difficulty: "medium" as const };
    expect(frameStep(medium, { random: draws(0.7, 0, 0, 0, 0), now: START }).fruits[0]!.char).toBe("M");
  });
});

describe("what a frame changes on screen", () => {
  it("only moves fruits on a frame without spawn or miss; a spawn, a miss or a key press changes more", () => {
    const game = playing({ fruits: [fruit(1, "\u1000", 300, { vy: -5 })] });
    const moved = frameStep(game, { random: noDraws, now: START + 16 });
    expect(onlyFruitsMoved(game, moved)).toBe(true);
    const spawned = frameStep(game, { random: draws(0, 0, 0, 0, 0), now: START + 5_000 });
    expect(onlyFruitsMoved(game, spawned)).toBe(false);
    const lost = frameStep(playing({ fruits: [fruit(1, "\u1000", 600, { vy: 5 })] }), { random: noDraws, now: START + 16 });
    expect(onlyFruitsMoved(game, lost)).toBe(false);
    expect(onlyFruitsMoved(game, pressKey(game, "x"))).toBe(false);
  });
});
