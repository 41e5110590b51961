/**
 * The bird game's rules: birds under balloons cross the arena from the right, one key press takes
 * down the leftmost bird carrying what the key types, and a game ends after 60 seconds or when
 * the last of five hearts is lost. Pure: random draws and frame times come in as arguments.
 */
import {
  drawAvoiding,
  drawIndex,
  frameDelta,
  GAME_LIVES,
  holdShift,
  LONG_AGO,
  releaseShift,
  shiftReleased,
  tickCountdown,
  timePercent,
  toggleLatch,
  type GameStatus,
  type GameStatusState,
  type ShiftState,
  type StepContext,
  type TypedFeedback,
} from "../kit/index";
import type { ArenaSize } from "../kit/ui";
import { balloonColours, builtInPools, difficulties, type BalloonColour, type BirdPools, type Difficulty } from "./birdData";

export const GAME_SECONDS = 60;
/** A bird starts this far right of the arena's right edge: fully out of sight. */
const SPAWN_OFFSET = 90;
/** A bird whose centre is left of this has left the arena. */
const EXIT_X = -112;
/** Flight lines (the sprite's top) lie between 8 px and the arena height less 176 px, at least 12 px. */
const TOP_MARGIN = 8;
const SPRITE_ROOM = 176;
const MIN_Y_RANGE_END = 12;
/** Frames further apart than this move birds only this far. */
const MAX_FRAME_SECONDS = 0.1;
const MIN_ARENA = { width: 640, height: 180 };
const BASE_POINTS = 10;
const MAX_COMBO_BONUS = 20;

export interface Bird {
  readonly id: number;
  /** The text on the balloon: the key output that takes the bird down. */
  readonly char: string;
  /** Horizontal centre of the sprite, px from the arena's left edge. */
  readonly x: number;
  /** Top of the sprite, px from the arena's top edge. */
  readonly y: number;
  /** Px per second leftwards. */
  readonly speed: number;
  readonly color: BalloonColour;
}

/** What one key press typed, from the key-down preamble. */
export interface BirdPress {
  readonly keyToken: string;
  readonly mappedText: string;
}

export interface BirdGameState {
  readonly gameState: GameStatusState;
  readonly difficulty: Difficulty;
  readonly timeLeft: number;
  readonly score: number;
  readonly combo: number;
  readonly bestCombo: number;
  readonly lives: number;
  readonly missedBirds: number;
  readonly mistakes: number;
  /** In spawn order. */
  readonly birds: readonly Bird[];
  readonly feedback: TypedFeedback | undefined;
  readonly shift: ShiftState;
  readonly pools: BirdPools;
  readonly arena: ArenaSize;
  /** The last id handed out. */
  readonly birdCounter: number;
  /** Ms on the frame clock. */
  readonly lastSpawnTime: number;
  /** The previous frame's time, or the moment play started. */
  readonly lastFrameTime: number;
  /** Counts the games started; a new value restarts the clock and frames. */
  readonly round: number;
}

export const initialBirdGame: BirdGameState = {
  gameState: "menu",
  difficulty: "easy",
  timeLeft: GAME_SECONDS,
  score: 0,
  combo: 0,
  bestCombo: 0,
  lives: GAME_LIVES,
  missedBirds: 0,
  mistakes: 0,
  birds: [],
  feedback: undefined,
  shift: shiftReleased,
  pools: builtInPools,
  arena: { width: 1100, height: 370 },
  birdCounter: 0,
  lastSpawnTime: LONG_AGO,
  lastFrameTime: 0,
  round: 0,
};

export function currentPool(state: BirdGameState): readonly string[] {
  return state.pools[state.difficulty];
}

/** The bird with the smallest `x`; on a tie the one spawned first. */
function leftmost(birds: readonly Bird[], accepts: (bird: Bird) => boolean = () => true): Bird | undefined {
  let found: Bird | undefined;
  for (const bird of birds) {
    if (accepts(bird) && (found === undefined || bird.x < found.x)) found = bird;
  }
  return found;
}

/** The text of the bird closest to the left edge; empty while no bird is on screen. */
export function nextTargetChar(state: BirdGameState): string {
  return leftmost(state.birds)?.char ?? "";
}

export function withPools(state: BirdGameState, pools: BirdPools): BirdGameState {
  return { ...state, pools };
}

export function chooseDifficulty(state: BirdGameState, difficulty: Difficulty): BirdGameState {
  return state.gameState === "menu" ? { ...state, difficulty } : state;
}

/** "Start Bird Typing" and "Play Again": nothing happens while the current pool is empty. */
export function startGame(state: BirdGameState, now: number): BirdGameState {
  if (currentPool(state).length === 0) return state;
  return {
    ...state,
    gameState: "playing",
    timeLeft: GAME_SECONDS,
    score: 0,
    combo: 0,
    bestCombo: 0,
    lives: GAME_LIVES,
    missedBirds: 0,
    mistakes: 0,
    birds: [],
    feedback: undefined,
    shift: shiftReleased,
    birdCounter: 0,
    lastSpawnTime: LONG_AGO,
    lastFrameTime: now,
    round: state.round + 1,
  };
}

/** "Settings" on the results card. */
export function showMenu(state: BirdGameState): BirdGameState {
  return state.gameState === "finished" ? { ...state, gameState: "menu" } : state;
}

/** The arena's inner size, kept no smaller than the game is laid out for. */
export function withArenaSize(state: BirdGameState, size: ArenaSize): BirdGameState {
  const width = Math.max(MIN_ARENA.width, Math.round(size.width));
  const height = Math.max(MIN_ARENA.height, Math.round(size.height));
  if (width === state.arena.width && height === state.arena.height) return state;
  return { ...state, arena: { width, height } };
}

/** A new bird never carries the current target's text, so each bird on the left is a fresh aim. */
function spawnBird(state: BirdGameState, random: () => number): Bird {
  const target = nextTargetChar(state);
  const char = drawAvoiding(currentPool(state), random, { repeats: (text) => text === target }) ?? "";
  const yMax = Math.max(MIN_Y_RANGE_END, state.arena.height - SPRITE_ROOM);
  const y = TOP_MARGIN + random() * (yMax - TOP_MARGIN);
  const { speedMin, speedMax } = difficulties[state.difficulty];
  const speed = speedMin + random() * (speedMax - speedMin);
  const color = balloonColours[drawIndex(balloonColours.length, random)]!;
  return { id: state.birdCounter + 1, char, x: state.arena.width + SPAWN_OFFSET, y, speed, color };
}

/** One display frame: at most one spawn, then every bird moves; birds that left cost a heart each. */
export function stepFrame(state: BirdGameState, { now, random }: StepContext): BirdGameState {
  if (state.gameState !== "playing") return state;
  const dt = frameDelta(state.lastFrameTime, now, 1000, MAX_FRAME_SECONDS);
  let { birds, birdCounter, lastSpawnTime } = state;
  if (now - lastSpawnTime >= difficulties[state.difficulty].spawnMs) {
    const bird = spawnBird(state, random);
    birds = [...birds, bird];
    birdCounter = bird.id;
    lastSpawnTime = now;
  }
  const moved: Bird[] = [];
  for (const bird of birds) {
    const x = bird.x - bird.speed * dt;
    if (x >= EXIT_X) moved.push({ ...bird, x });
  }
  const gone = birds.length - moved.length;
  const next = { ...state, birds: moved, birdCounter, lastSpawnTime, lastFrameTime: now };
  if (gone === 0) return next;
  const lives = Math.max(0, state.lives - gone);
  return {
    ...next,
    lives,
    combo: 0,
    missedBirds: state.missedBirds + gone,
    gameState: lives === 0 ? "finished" : "playing",
  };
}

/** Points for a hit at the new combo: 10, 12, 14 ... up to 30 from the eleventh bird in a row. */
export function pointsForHit(combo: number): number {
  return BASE_POINTS + Math.min(MAX_COMBO_BONUS, 2 * (combo - 1));
}

/** A key press: the leftmost bird carrying exactly the typed text falls; a press that hits none is a mistake. */
export function pressKey(state: BirdGameState, press: BirdPress): BirdGameState {
  if (state.gameState !== "playing") return state;
  const hit = leftmost(state.birds, (bird) => bird.char === press.mappedText);
  const feedback = (matched: boolean): TypedFeedback => ({ keyToken: press.keyToken, mappedText: press.mappedText, matched });
  if (hit === undefined) return { ...state, combo: 0, mistakes: state.mistakes + 1, feedback: feedback(false) };
  const combo = state.combo + 1;
  return {
    ...state,
    combo,
    bestCombo: Math.max(state.bestCombo, combo),
    score: state.score + pointsForHit(combo),
    feedback: feedback(true),
    birds: state.birds.filter((bird) => bird !== hit),
  };
}

/** The flash of the last press is over. */
export function clearFeedback(state: BirdGameState): BirdGameState {
  return state.feedback === undefined ? state : { ...state, feedback: undefined };
}

/** One second of the game clock. */
export function tick(state: BirdGameState): BirdGameState {
  if (state.gameState !== "playing") return state;
  const next = tickCountdown(state.timeLeft);
  return { ...state, timeLeft: next.timeLeft, gameState: next.ended ? "finished" : "playing" };
}

export function withShift(state: BirdGameState, change: (shift: ShiftState) => ShiftState): BirdGameState {
  const shift = change(state.shift);
  return shift === state.shift ? state : { ...state, shift };
}

export const pressShift = (state: BirdGameState) => withShift(state, holdShift);
export const liftShift = (state: BirdGameState) => withShift(state, releaseShift);
export const toggleShiftLatch = (state: BirdGameState) => withShift(state, toggleLatch);

/** What the page frame's status strip shows. */
export function birdGameStatus(state: BirdGameState): GameStatus {
  return {
    gameState: state.gameState,
    timeLeft: state.timeLeft,
    timerPercent: timePercent(state.timeLeft, GAME_SECONDS),
    score: state.score,
    combo: state.combo,
    lives: state.lives,
    nextTarget: nextTargetChar(state),
    typedFeedback: state.feedback,
    missed: state.missedBirds,
  };
}

/** The results card's heading: a game that lost its last heart is over, whatever the clock says. */
export function resultHeading(state: BirdGameState): string {
  return state.lives > 0 ? "Time Up!" : "Game Over!";
}

/** The menu's data line: how many texts the chosen difficulty draws from right now. */
export function dataLine(state: BirdGameState): string {
  return `Data source: public/englishtopwo.json \u2022 Ready tokens: ${currentPool(state).length}`;
}
