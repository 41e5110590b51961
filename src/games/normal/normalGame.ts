/**
 * The 60-second challenge: game state, start, the one-second clock, scoring, and the derived
 * values the screen shows. Pure; the random source is passed in.
 */
import { builtInExercises } from "./builtInExercises";
import { drawExercise } from "./drawExercise";
import { tickCountdown, timeBarLevel, timePercent as percentOfTime, type TimeBarLevel } from "../kit/index";

export const GAME_SECONDS = 60;
export const POINTS_PER_EXERCISE = 10;
/** The time chip turns red from this many seconds left. */
const URGENT_SECONDS = 10;

export interface NormalGameState {
  readonly running: boolean;
  readonly timeLeft: number;
  readonly score: number;
  readonly completed: number;
  readonly exercisePool: readonly string[];
  readonly exercise: string | undefined;
  /** Counts the games started; a new value asks for a fresh clock. */
  readonly round: number;
  /** Counts the panels shown; a new value asks for a fresh panel even for the same text. */
  readonly panel: number;
}

export const initialGameState: NormalGameState = {
  running: false,
  timeLeft: GAME_SECONDS,
  score: 0,
  completed: 0,
  exercisePool: builtInExercises,
  exercise: undefined,
  round: 0,
  panel: 0,
};

export function withExercisePool(state: NormalGameState, exercisePool: readonly string[]): NormalGameState {
  return { ...state, exercisePool };
}

/** "Start Game", "Play Again", or the button pressed during a game: a new game at once. */
export function startGame(state: NormalGameState, random: () => number): NormalGameState {
  return {
    ...state,
    score: 0,
    completed: 0,
    timeLeft: GAME_SECONDS,
    exercise: drawExercise(state.exercisePool, undefined, random),
    running: true,
    round: state.round + 1,
    panel: state.panel + 1,
  };
}

/** One tick of the clock; the tick that finds one second or less left ends the game. */
export function tickClock(state: NormalGameState): NormalGameState {
  if (!state.running) return state;
  const tick = tickCountdown(state.timeLeft);
  return { ...state, timeLeft: tick.timeLeft, running: !tick.ended };
}

/** The panel reports its exercise typed to the end. */
export function completeExercise(state: NormalGameState, random: () => number): NormalGameState {
  if (!state.running) return state;
  return {
    ...state,
    score: state.score + POINTS_PER_EXERCISE,
    completed: state.completed + 1,
    exercise: drawExercise(state.exercisePool, state.exercise, random),
    panel: state.panel + 1,
  };
}

export function isFinished(state: NormalGameState): boolean {
  return state.timeLeft === 0 && !state.running;
}

export function timePercent(state: NormalGameState): number {
  return percentOfTime(state.timeLeft, GAME_SECONDS);
}

export function statusText(state: NormalGameState): string {
  if (state.running) return "Type the highlighted text as fast as possible.";
  if (state.timeLeft === 0) return "Round finished! Check your results above.";
  return "Press Start Game to begin a 60-second challenge.";
}

/** The time chip is red while a game runs with ten seconds or less left. */
export function isTimeUrgent(state: NormalGameState): boolean {
  return state.running && state.timeLeft <= URGENT_SECONDS;
}

/** Fill width and level of the time bar; empty while no game runs. */
export function timeBar(state: NormalGameState): { readonly percent: number; readonly level: TimeBarLevel } {
  const percent = timePercent(state);
  return { percent: state.running ? percent : 0, level: timeBarLevel(percent) };
}
