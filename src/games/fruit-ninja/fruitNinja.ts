/**
 * The fruit game's rules: characters thrown up from below the arena fall back under gravity; a
 * key whose output equals a character slices it, a character that falls out costs a life. Pure:
 * the random source and the frame clock are passed in.
 */
import { isModifierKey, mapKey, roundHalfUp } from "../../typing/index";
import { drawIndex, frameDelta, LONG_AGO, tickCountdown, type StepContext } from "../kit/index";
import { builtInPools } from "./builtInPools";
import { playingPool, type FruitPools } from "./fruitPools";
import {
  difficulties,
  fruitColors,
  spawnIntervalMs,
  speeds,
  type Difficulty,
  type FruitColor,
  type Speed,
} from "./tables";

export const GAME_SECONDS = 60;
export const START_LIVES = 5;
/** Motion is measured in units of 16 ms. */
export const TIME_UNIT_MS = 16;
/** A stalled frame moves things by at most this many units. */
export const MAX_FRAME_UNITS = 3;
export const TYPED_SHOWN_MS = 300;
export const SLASH_SHOWN_MS = 600;
export const MIN_ARENA_HEIGHT = 280;
const INITIAL_ARENA_HEIGHT = 500;
const STAR_COUNT = 30;
const GRAVITY = 0.12;
/** Fruits start this far below the arena's bottom edge... */
const SPAWN_BELOW = 20;
/** ...and are lost once they fall this far below it. */
const MISS_BELOW = 60;

export type GameState = "menu" | "playing" | "finished";

export interface Fruit {
  readonly id: number;
  /** The text shown, and the key output that slices it. */
  readonly char: string;
  /** Centre, in percent of the arena's width. */
  readonly x: number;
  /** Centre, in px below the arena's top edge. */
  readonly y: number;
  /** Percent of the arena's width per time unit. */
  readonly vx: number;
  /** Px per time unit; negative is upwards. */
  readonly vy: number;
  readonly color: FruitColor;
}

/** A slice effect at the sliced fruit's last place. */
export interface Slash {
  readonly id: number;
  readonly x: number;
  readonly y: number;
  readonly char: string;
}

export interface Star {
  readonly id: number;
  /** Percent of the arena's width. */
  readonly left: number;
  /** Percent of the arena's height. */
  readonly top: number;
}

export interface FruitGame {
  readonly gameState: GameState;
  readonly difficulty: Difficulty;
  readonly speed: Speed;
  readonly score: number;
  /** Slices since the last fruit was missed. */
  readonly combo: number;
  readonly maxCombo: number;
  readonly missed: number;
  readonly lives: number;
  readonly timeLeft: number;
  /** In spawn order. */
  readonly fruits: readonly Fruit[];
  readonly slashes: readonly Slash[];
  /** Output of the last key press, shown for a moment. */
  readonly typed: string;
  readonly pools: FruitPools;
  readonly arenaHeight: number;
  readonly stars: readonly Star[];
  readonly fruitCounter: number;
  readonly slashCounter: number;
  /** Frame-clock ms of the last spawn. */
  readonly lastSpawnTime: number;
  /** Frame-clock ms of the previous frame, or of the start of play. */
  readonly lastFrameTime: number;
  /** Counts the games started, so each starts a fresh clock. */
  readonly round: number;
}

export function drawStars(random: () => number): Star[] {
  const stars: Star[] = [];
  for (let id = 1; id <= STAR_COUNT; id++) stars.push({ id, left: random() * 100, top: random() * 100 });
  return stars;
}

/** The screen as it opens: the menu, the built-in pools and freshly drawn stars. */
export function createFruitGame(random: () => number): FruitGame {
  return {
    gameState: "menu",
    difficulty: "easy",
    speed: "normal",
    score: 0,
    combo: 0,
    maxCombo: 0,
    missed: 0,
    lives: START_LIVES,
    timeLeft: GAME_SECONDS,
    fruits: [],
    slashes: [],
    typed: "",
    pools: builtInPools,
    arenaHeight: INITIAL_ARENA_HEIGHT,
    stars: drawStars(random),
    fruitCounter: 0,
    slashCounter: 0,
    lastSpawnTime: LONG_AGO,
    lastFrameTime: 0,
    round: 0,
  };
}

export function selectDifficulty(game: FruitGame, difficulty: Difficulty): FruitGame {
  return { ...game, difficulty };
}

export function selectSpeed(game: FruitGame, speed: Speed): FruitGame {
  return { ...game, speed };
}

/** The word list's pools; a game in progress draws its later fruits from them. */
export function withPools(game: FruitGame, pools: FruitPools): FruitGame {
  return { ...game, pools };
}

/** "Start Game" and "Play Again": a fresh game with the same settings, pools and stars. */
export function startGame(game: FruitGame, now: number): FruitGame {
  return {
    ...game,
    gameState: "playing",
    score: 0,
    combo: 0,
    maxCombo: 0,
    missed: 0,
    lives: START_LIVES,
    timeLeft: GAME_SECONDS,
    fruits: [],
    slashes: [],
    typed: "",
    fruitCounter: 0,
    slashCounter: 0,
    lastSpawnTime: LONG_AGO,
    lastFrameTime: now,
    round: game.round + 1,
  };
}

/** "Settings": back to the menu, keeping the chosen difficulty and speed. */
export function showMenu(game: FruitGame): FruitGame {
  return { ...game, gameState: "menu" };
}

/** The arena's measured inner height, never below the minimum. */
export function withArenaHeight(game: FruitGame, measured: number): FruitGame {
  const arenaHeight = Math.max(MIN_ARENA_HEIGHT, roundHalfUp(measured));
  return arenaHeight === game.arenaHeight ? game : { ...game, arenaHeight };
}

/** A new fruit just below the arena; the draws come in this order: text, colour, x, vx, vy. */
function spawnFruit(game: FruitGame, random: () => number): Fruit | undefined {
  const pool = playingPool(game.pools, game.difficulty);
  if (pool.length === 0) return undefined;
  const motion = speeds[game.speed].motionMultiplier;
  const char = pool[drawIndex(pool.length, random)]!;
  const color = fruitColors[drawIndex(fruitColors.length, random)]!.name;
  const x = 10 + 80 * random();
  const vx = (random() - 0.5) * 1.5 * motion;
  const vy = -(6 + 4 * random()) * motion;
  return { id: game.fruitCounter + 1, char, x, y: game.arenaHeight + SPAWN_BELOW, vx, vy, color };
}

/**
 * One display frame at `now`: at most one spawn when the interval has passed, then every fruit
 * moves (velocity first, then position); fruits below the miss line are lost, each costing a life.
 */
export function frameStep(game: FruitGame, { random, now }: StepContext): FruitGame {
  if (game.gameState !== "playing") return game;
  const dt = frameDelta(game.lastFrameTime, now, TIME_UNIT_MS, MAX_FRAME_UNITS);
  let { fruits, fruitCounter, lastSpawnTime } = game;
  if (now - lastSpawnTime > spawnIntervalMs(game.difficulty, game.speed)) {
    lastSpawnTime = now;
    const fruit = spawnFruit(game, random);
    if (fruit !== undefined) {
      fruits = [...fruits, fruit];
      fruitCounter = fruit.id;
    }
  }

  const gravity = GRAVITY * speeds[game.speed].motionMultiplier;
  const missLine = game.arenaHeight + MISS_BELOW;
  const moved: Fruit[] = [];
  let missedNow = 0;
  for (const fruit of fruits) {
    const vy = fruit.vy + gravity * dt;
    const y = fruit.y + vy * dt;
    if (y > missLine) missedNow += 1;
    else moved.push({ ...fruit, x: fruit.x + fruit.vx * dt, y, vy });
  }

  const next: FruitGame = { ...game, fruits: moved, fruitCounter, lastSpawnTime, lastFrameTime: now };
  if (missedNow === 0) return next;
  const lives = Math.max(0, game.lives - missedNow);
  return {
    ...next,
    missed: game.missed + missedNow,
    lives,
    combo: 0,
    gameState: lives === 0 ? "finished" : "playing",
  };
}

/** Keys the game leaves alone, default action included. */
export function isIgnoredKey(keyValue: string): boolean {
  return keyValue === "Escape" || isModifierKey(keyValue);
}

/** The lowest fruit showing `out` (the earlier one on equal heights), if any. */
function sliceTarget(fruits: readonly Fruit[], out: string): Fruit | undefined {
  let target: Fruit | undefined;
  for (const fruit of fruits) {
    if (fruit.char === out && (target === undefined || fruit.y > target.y)) target = fruit;
  }
  return target;
}

/**
 * A key press while playing: its output slices the lowest fruit showing it. A key that slices
 * nothing costs nothing and keeps the combo; either way its output shows as typed.
 */
export function pressKey(game: FruitGame, keyValue: string): FruitGame {
  if (game.gameState !== "playing" || isIgnoredKey(keyValue)) return game;
  const out = mapKey(keyValue);
  const target = sliceTarget(game.fruits, out);
  if (target === undefined) return { ...game, typed: out };
  const combo = game.combo + 1;
  const slash: Slash = { id: game.slashCounter + 1, x: target.x, y: target.y, char: target.char };
  return {
    ...game,
    typed: out,
    score: game.score + difficulties[game.difficulty].pointsPerSlice,
    combo,
    maxCombo: Math.max(game.maxCombo, combo),
    fruits: game.fruits.filter((fruit) => fruit !== target),
    slashes: [...game.slashes, slash],
    slashCounter: slash.id,
  };
}

/** The slash the last press made, if it sliced; the screen removes it again after a while. */
export function newSlash(before: FruitGame, after: FruitGame): Slash | undefined {
  return after.slashCounter !== before.slashCounter ? after.slashes[after.slashes.length - 1] : undefined;
}

export function clearTyped(game: FruitGame): FruitGame {
  return game.typed === "" ? game : { ...game, typed: "" };
}

export function removeSlash(game: FruitGame, id: number): FruitGame {
  if (!game.slashes.some((slash) => slash.id === id)) return game;
  return { ...game, slashes: game.slashes.filter((slash) => slash.id !== id) };
}

/** The one-second clock; the tick that finds one second or less left ends the game. */
export function tick(game: FruitGame): FruitGame {
  if (game.gameState !== "playing") return game;
  const { timeLeft, ended } = tickCountdown(game.timeLeft);
  return { ...game, timeLeft, gameState: ended ? "finished" : "playing" };
}

/** Between two frames only the fruits moved: same fruits in the same order, nothing else shown changed. */
export function onlyFruitsMoved(shown: FruitGame, next: FruitGame): boolean {
  if (shown.fruits.length !== next.fruits.length) return false;
  for (let i = 0; i < next.fruits.length; i++) {
    if (shown.fruits[i]!.id !== next.fruits[i]!.id) return false;
  }
  for (const key of Object.keys(next) as (keyof FruitGame)[]) {
    if (key !== "fruits" && key !== "lastFrameTime" && shown[key] !== next[key]) return false;
  }
  return true;
}

/** Fruits sliced this game: the score over the points per slice. */
export function slicedCount(game: FruitGame): number {
  return roundHalfUp(game.score / difficulties[game.difficulty].pointsPerSlice);
}

export function resultHeading(game: FruitGame): string {
  return game.lives === 0 ? "Game Over!" : "Time's Up!";
}
