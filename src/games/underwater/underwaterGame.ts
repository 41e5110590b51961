/**
 * The sea-animal game's rules: animals carrying words swim in from the right; key presses type
 * their words token by token; animals that swim out, and skips, cost hearts. Pure steps on the
 * game state with the random source and the frame clock passed in.
 */
import {
  GAME_LIVES,
  LONG_AGO,
  drawAvoiding,
  drawIndex,
  frameDelta,
  holdShift,
  releaseShift,
  shiftReleased,
  tickCountdown,
  timePercent,
  toggleLatch,
  type GameStatus,
  type ShiftState,
  type StepContext,
  type TypedFeedback,
} from "../kit/index";
import type { ArenaSize } from "../kit/ui";
import { animalPalette, animalVariants, difficulties, type AnimalVariant, type Difficulty } from "./seaLife";
import type { WordEntry } from "./wordPool";

const GAME_SECONDS = 60;
/** How long a press's flash and "Typed" chip last. */
export const FEEDBACK_MS = 320;
const POINTS_PER_TOKEN = 3;
/** Width of an animal's box (word label over the animal), centred on its x. */
export const SPRITE_WIDTH = 152;
/** A new animal's centre lies this far beyond the right edge, so it starts wholly outside. */
const SPAWN_BEYOND_RIGHT = 132;
/** A new animal's top lies at least 14 px down and this far above the arena's bottom, or at 24 px. */
const TOP_MIN = 14;
const ROOM_BELOW_TOP = 152;
const TOP_MAX_LEAST = 24;
/** An animal whose centre passes this x has swum out on the left. */
const SWUM_OUT_X = -130;
/** The arena is never measured smaller than this. */
const MIN_ARENA: ArenaSize = { width: 640, height: 190 };
const INITIAL_ARENA: ArenaSize = { width: 1100, height: 320 };
/** Longest frame step, in seconds: a stalled frame never throws animals across the arena. */
const MAX_FRAME_SECONDS = 0.1;

export type UnderwaterPhase = "menu" | "playing" | "finished";

export interface SeaCreature {
  readonly id: number;
  readonly word: string;
  readonly tokens: readonly string[];
  /** Tokens typed so far. */
  readonly progress: number;
  /** Horizontal centre of the sprite, px from the arena's left edge. */
  readonly x: number;
  /** Top of the sprite, px from the arena's top edge; never changes. */
  readonly y: number;
  /** px per second, leftwards. */
  readonly speed: number;
  readonly colorIndex: number;
  readonly variant: AnimalVariant;
}

export interface UnderwaterState {
  readonly phase: UnderwaterPhase;
  readonly difficulty: Difficulty;
  readonly timeLeft: number;
  readonly score: number;
  /** Words completed in a row. */
  readonly combo: number;
  readonly bestCombo: number;
  readonly lives: number;
  /** Animals that swam out or were skipped. */
  readonly missedCreatures: number;
  /** Key presses that matched no animal. */
  readonly mistakes: number;
  /** The last key press; a skip is "esc" / "skip". */
  readonly feedback: TypedFeedback | undefined;
  readonly shift: ShiftState;
  readonly pool: readonly WordEntry[];
  /** In spawn order. */
  readonly creatures: readonly SeaCreature[];
  readonly arena: ArenaSize;
  /** The last id handed out. */
  readonly creatureCounter: number;
  /** Frame-clock ms of the last spawn. */
  readonly lastSpawn: number;
  /** Frame-clock ms of the previous frame, or of the start for the first frame of a game. */
  readonly lastFrame: number;
  /** Counts the games started, so the screen restarts its clock and loop for each. */
  readonly round: number;
}

export const initialUnderwaterState: UnderwaterState = {
  phase: "menu",
  difficulty: "easy",
  timeLeft: GAME_SECONDS,
  score: 0,
  combo: 0,
  bestCombo: 0,
  lives: GAME_LIVES,
  missedCreatures: 0,
  mistakes: 0,
  feedback: undefined,
  shift: shiftReleased,
  pool: [],
  creatures: [],
  arena: INITIAL_ARENA,
  creatureCounter: 0,
  lastSpawn: LONG_AGO,
  lastFrame: 0,
  round: 0,
};

export function withWordPool(state: UnderwaterState, pool: readonly WordEntry[]): UnderwaterState {
  return state.pool === pool ? state : { ...state, pool };
}

export function chooseDifficulty(state: UnderwaterState, difficulty: Difficulty): UnderwaterState {
  return state.phase === "playing" || state.difficulty === difficulty ? state : { ...state, difficulty };
}

/** Start and Play Again: a fresh game with the same difficulty, pool and arena; none without words. */
export function startGame(state: UnderwaterState, now: number): UnderwaterState {
  if (state.pool.length === 0) return state;
  return {
    ...state,
    phase: "playing",
    timeLeft: GAME_SECONDS,
    score: 0,
    combo: 0,
    bestCombo: 0,
    lives: GAME_LIVES,
    missedCreatures: 0,
    mistakes: 0,
    feedback: undefined,
    shift: shiftReleased,
    creatures: [],
    creatureCounter: 0,
    // Long past, so the first frame of a game always spawns whatever the clock reads.
    lastSpawn: LONG_AGO,
    lastFrame: now,
    round: state.round + 1,
  };
}

/** "Settings" on the results card. */
export function backToMenu(state: UnderwaterState): UnderwaterState {
  return state.phase === "finished" ? { ...state, phase: "menu" } : state;
}

/** The animal furthest left among those `accepts` takes; the earlier one on equal x. */
function leftmost(creatures: readonly SeaCreature[], accepts: (creature: SeaCreature) => boolean = () => true): SeaCreature | undefined {
  let found: SeaCreature | undefined;
  for (const creature of creatures) {
    if (accepts(creature) && (found === undefined || creature.x < found.x)) found = creature;
  }
  return found;
}

/** The target: the animal closest to the left edge; none outside play, when no animal is shown. */
export function targetOf(state: UnderwaterState): SeaCreature | undefined {
  return state.phase === "playing" ? leftmost(state.creatures) : undefined;
}

export function nextTargetToken(state: UnderwaterState): string {
  const target = targetOf(state);
  return target?.tokens[target.progress] ?? "";
}

export function nextTargetWord(state: UnderwaterState): string {
  return targetOf(state)?.word ?? "";
}

/** A word for a new animal, never the current target's word; undefined without words. */
export function chooseWord(pool: readonly WordEntry[], targetWord: string, random: () => number): WordEntry | undefined {
  return drawAvoiding(pool, random, { repeats: (entry) => entry.word === targetWord });
}

/** A new animal beyond the right edge, drawn in a fixed order: word, y, speed, colour, kind. */
function spawn(state: UnderwaterState, random: () => number): UnderwaterState {
  const entry = chooseWord(state.pool, nextTargetWord(state), random);
  if (entry === undefined) return state;
  const yMax = Math.max(TOP_MAX_LEAST, state.arena.height - ROOM_BELOW_TOP);
  const y = TOP_MIN + random() * (yMax - TOP_MIN);
  const { speedMin, speedMax } = difficulties[state.difficulty];
  const speed = speedMin + random() * (speedMax - speedMin);
  const colorIndex = drawIndex(animalPalette.length, random);
  const variant = animalVariants[drawIndex(animalVariants.length, random)] as AnimalVariant;
  const id = state.creatureCounter + 1;
  const creature: SeaCreature = {
    id,
    word: entry.word,
    tokens: entry.tokens,
    progress: 0,
    x: state.arena.width + SPAWN_BEYOND_RIGHT,
    y,
    speed,
    colorIndex,
    variant,
  };
  return { ...state, creatures: [...state.creatures, creature], creatureCounter: id };
}

/** Hearts lost; the game ends the moment the last one goes. */
function loseHearts(state: UnderwaterState, count: number): UnderwaterState {
  const lives = Math.max(0, state.lives - count);
  return {
    ...state,
    lives,
    combo: 0,
    missedCreatures: state.missedCreatures + count,
    phase: lives === 0 ? "finished" : state.phase,
  };
}

/** One display frame: spawn when due (at most one), then move every animal by the elapsed time. */
export function stepFrame(state: UnderwaterState, { random, now }: StepContext): UnderwaterState {
  if (state.phase !== "playing") return state;
  const dt = frameDelta(state.lastFrame, now, 1000, MAX_FRAME_SECONDS);
  let next: UnderwaterState = { ...state, lastFrame: now };
  if (now - state.lastSpawn >= difficulties[state.difficulty].spawnMs) next = spawn({ ...next, lastSpawn: now }, random);

  const creatures: SeaCreature[] = [];
  let swumOut = 0;
  for (const creature of next.creatures) {
    const x = creature.x - creature.speed * dt;
    if (x < SWUM_OUT_X) swumOut++;
    else creatures.push({ ...creature, x });
  }
  next = { ...next, creatures };
  return swumOut > 0 ? loseHearts(next, swumOut) : next;
}

/** The one-second clock. */
export function tickClock(state: UnderwaterState): UnderwaterState {
  if (state.phase !== "playing") return state;
  const tick = tickCountdown(state.timeLeft);
  return { ...state, timeLeft: tick.timeLeft, phase: tick.ended ? "finished" : state.phase };
}

const SKIP_FEEDBACK: TypedFeedback = { keyToken: "esc", mappedText: "skip", matched: false };

/** Escape: the target leaves, typed or not, for a heart; nothing happens with no animal about. */
export function skipTarget(state: UnderwaterState): UnderwaterState {
  if (state.phase !== "playing") return state;
  const target = targetOf(state);
  if (target === undefined) return state;
  const rest = state.creatures.filter((creature) => creature !== target);
  return { ...loseHearts({ ...state, creatures: rest }, 1), feedback: SKIP_FEEDBACK };
}

/** Points for finishing a word of `tokens` tokens with `combo` words in a row (this one included). */
function completionBonus(tokens: number, combo: number): number {
  return 16 + POINTS_PER_TOKEN * tokens + Math.min(30, 2 * combo);
}

/**
 * A key press that got through the game keys' preamble: it types the next token of the animal
 * furthest left that expects exactly `mappedText`, which need not be the target. The last token
 * of a word scores the completion bonus instead of its own points.
 */
export function pressKey(state: UnderwaterState, keyToken: string, mappedText: string): UnderwaterState {
  if (state.phase !== "playing") return state;
  const hit = leftmost(state.creatures, (creature) => creature.tokens[creature.progress] === mappedText);
  if (hit === undefined) {
    return {
      ...state,
      combo: 0,
      mistakes: state.mistakes + 1,
      feedback: { keyToken, mappedText, matched: false },
    };
  }
  const feedback: TypedFeedback = { keyToken, mappedText, matched: true };
  if (hit.progress + 1 === hit.tokens.length) {
    const combo = state.combo + 1;
    return {
      ...state,
      combo,
      bestCombo: Math.max(state.bestCombo, combo),
      score: state.score + completionBonus(hit.tokens.length, combo),
      creatures: state.creatures.filter((creature) => creature !== hit),
      feedback,
    };
  }
  return {
    ...state,
    score: state.score + POINTS_PER_TOKEN,
    creatures: state.creatures.map((creature) => (creature === hit ? { ...creature, progress: creature.progress + 1 } : creature)),
    feedback,
  };
}

/** The feedback timer ran out. */
export function clearFeedback(state: UnderwaterState): UnderwaterState {
  return state.feedback === undefined ? state : { ...state, feedback: undefined };
}

/** The arena's inner size, rounded and never below the smallest the spawning assumes. */
export function resizeArena(state: UnderwaterState, size: ArenaSize): UnderwaterState {
  const width = Math.max(MIN_ARENA.width, Math.round(size.width));
  const height = Math.max(MIN_ARENA.height, Math.round(size.height));
  if (width === state.arena.width && height === state.arena.height) return state;
  return { ...state, arena: { width, height } };
}

function timerPercent(state: UnderwaterState): number {
  return timePercent(state.timeLeft, GAME_SECONDS);
}

/** The results card's heading: out of hearts is "Game Over!" even when time ran out as well. */
export function resultHeading(state: UnderwaterState): string {
  return state.lives > 0 ? "Time Up!" : "Game Over!";
}

/** Physical Shift went down or up, or a drawn Shift cap was pressed. */
export function shiftDown(state: UnderwaterState): UnderwaterState {
  const shift = holdShift(state.shift);
  return shift === state.shift ? state : { ...state, shift };
}

export function shiftUp(state: UnderwaterState): UnderwaterState {
  const shift = releaseShift(state.shift);
  return shift === state.shift ? state : { ...state, shift };
}

export function toggleShiftLatch(state: UnderwaterState): UnderwaterState {
  return { ...state, shift: toggleLatch(state.shift) };
}

/** What the page frame's status strip shows. */
export function underwaterStatus(state: UnderwaterState): GameStatus {
  return {
    gameState: state.phase,
    timeLeft: state.timeLeft,
    timerPercent: timerPercent(state),
    score: state.score,
    combo: state.combo,
    lives: state.lives,
    nextTarget: nextTargetToken(state),
    typedFeedback: state.feedback,
    missed: state.missedCreatures,
    nextTargetWord: nextTargetWord(state),
  };
}
