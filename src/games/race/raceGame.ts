/**
 * The race against the computer car: state, the steps that change it (start, countdown, clock,
 * computer car, keys) and what the views derive from it. Pure; the random source is passed in,
 * and every step leaves the state untouched outside the phase it belongs to.
 */
import { drawAvoiding, tickCountdown, timePercent, type GamePhase } from "../kit/index";
import { isModifierKey, mapKey, roundHalfUp } from "../../typing/index";
import { builtInRacePools, type RacePools } from "./racePools";
import { raceLevels, type RaceLevelKey } from "./raceLevels";

export const COUNTDOWN_STEP_MS = 800;
export const COMPUTER_STEP_MS = 150;
export const FEEDBACK_MS = 350;
const COUNTDOWN_FROM = 3;
const FINISH = 100;
/** The cars are drawn no further than this, so a finished car stays on the road. */
const CAR_DRAWN_MAX = 95;
/** The streak bonus grows by one every this many correct keys ... */
const KEYS_PER_BONUS_STEP = 3;
/** ... up to this. */
const MAX_STREAK_BONUS = 3;
const POINTS_PER_KEY = 10;
const POINTS_PER_BONUS = 2;
/** The HUD streak turns amber from this streak. */
const STREAK_HOT_FROM = 5;
const TIME_URGENT_AT = 10;

export type RaceFeedback = "correct" | "wrong";

export interface RaceState {
  readonly level: RaceLevelKey;
  readonly phase: GamePhase;
  readonly countdown: number;
  /** Seconds. */
  readonly timeLeft: number;
  /** The prompt: the whole output of one key. */
  readonly target: string;
  /** Percent of the track, 0..100. */
  readonly playerProgress: number;
  readonly aiProgress: number;
  readonly score: number;
  readonly streak: number;
  readonly bestStreak: number;
  readonly errors: number;
  /** Correct keys of the race. */
  readonly correct: number;
  readonly feedback: RaceFeedback | undefined;
  readonly racePools: RacePools;
  /** Counts the races started; a new value restarts the race's timers. */
  readonly round: number;
}

export const initialRaceState: RaceState = {
  level: "beginner",
  phase: "menu",
  countdown: COUNTDOWN_FROM,
  timeLeft: 0,
  target: "",
  playerProgress: 0,
  aiProgress: 0,
  score: 0,
  streak: 0,
  bestStreak: 0,
  errors: 0,
  correct: 0,
  feedback: undefined,
  racePools: builtInRacePools,
  round: 0,
};

function clampProgress(value: number): number {
  return Math.min(FINISH, Math.max(0, value));
}

/** A prompt from `pool` other than `previous` where the pool allows; "" for an empty pool. */
export function drawTarget(pool: readonly string[], previous: string, random: () => number): string {
  return drawAvoiding(pool, random, { repeats: (text) => text === previous }) ?? "";
}

function poolOf(state: RaceState): readonly string[] {
  return state.racePools[state.level];
}

/** The level can be chosen on the menu only. */
export function chooseLevel(state: RaceState, level: RaceLevelKey): RaceState {
  if (state.phase !== "menu" || state.level === level) return state;
  return { ...state, level };
}

/** New pools; a running race keeps its prompt and draws the next one from them. */
export function withRacePools(state: RaceState, racePools: RacePools): RaceState {
  return { ...state, racePools };
}

/** "Start Race" and "Race Again": a fresh race at the chosen level, beginning with the countdown. */
export function startRace(state: RaceState): RaceState {
  if (state.phase !== "menu" && state.phase !== "finished") return state;
  return {
    ...state,
    phase: "countdown",
    countdown: COUNTDOWN_FROM,
    target: "",
    feedback: undefined,
    playerProgress: 0,
    aiProgress: 0,
    score: 0,
    streak: 0,
    bestStreak: 0,
    errors: 0,
    correct: 0,
    round: state.round + 1,
  };
}

/** "Change Difficulty". */
export function backToMenu(state: RaceState): RaceState {
  if (state.phase !== "finished") return state;
  return { ...state, phase: "menu" };
}

/** One countdown step; the step that reaches 0 starts the race with a full clock and a prompt. */
export function stepCountdown(state: RaceState, random: () => number): RaceState {
  if (state.phase !== "countdown") return state;
  const countdown = Math.max(0, state.countdown - 1);
  if (countdown > 0) return { ...state, countdown };
  return {
    ...state,
    countdown,
    phase: "playing",
    timeLeft: raceLevels[state.level].timeLimit,
    target: drawTarget(poolOf(state), "", random),
  };
}

export function tickClock(state: RaceState): RaceState {
  if (state.phase !== "playing") return state;
  const tick = tickCountdown(state.timeLeft);
  return { ...state, timeLeft: tick.timeLeft, phase: tick.ended ? "finished" : state.phase };
}

/** A car at the finish line ends the race; checked after every change of progress. */
function withFinishTest(state: RaceState): RaceState {
  if (state.playerProgress >= FINISH || state.aiProgress >= FINISH) return { ...state, phase: "finished" };
  return state;
}

/** The computer car's step: its least speed plus a fresh random share of its variance. */
export function stepComputerCar(state: RaceState, random: () => number): RaceState {
  if (state.phase !== "playing") return state;
  const level = raceLevels[state.level];
  const aiProgress = clampProgress(state.aiProgress + level.aiSpeed + random() * level.aiVariance);
  return withFinishTest({ ...state, aiProgress });
}

/** Keys the race lets through untouched: modifiers, input-method placeholders and Tab. */
export function isIgnoredRaceKey(key: string): boolean {
  return key === "Tab" || isModifierKey(key);
}

/** Extra progress of a correct key: one more every three keys of the streak so far, at most three. */
export function streakBonus(streak: number): number {
  return Math.min(MAX_STREAK_BONUS, Math.floor(streak / KEYS_PER_BONUS_STEP));
}

/**
 * A key value during the race (ignored keys never reach here): Escape skips to another prompt,
 * the key whose output is the whole prompt moves the car on, any other key is wrong.
 */
export function pressRaceKey(state: RaceState, key: string, random: () => number): RaceState {
  if (state.phase !== "playing") return state;
  if (key === "Escape") return { ...state, target: drawTarget(poolOf(state), state.target, random), feedback: undefined };
  const level = raceLevels[state.level];
  if (mapKey(key) === state.target) {
    const bonus = streakBonus(state.streak);
    const streak = state.streak + 1;
    return withFinishTest({
      ...state,
      playerProgress: clampProgress(state.playerProgress + level.playerGain + bonus),
      score: state.score + POINTS_PER_KEY + POINTS_PER_BONUS * bonus,
      streak,
      bestStreak: Math.max(state.bestStreak, streak),
      correct: state.correct + 1,
      feedback: "correct",
      target: drawTarget(poolOf(state), state.target, random),
    });
  }
  return withFinishTest({
    ...state,
    playerProgress: clampProgress(state.playerProgress - level.wrongPenalty),
    errors: state.errors + 1,
    streak: 0,
    feedback: "wrong",
  });
}

/** The feedback flash is over. */
export function clearFeedback(state: RaceState): RaceState {
  return state.feedback === undefined ? state : { ...state, feedback: undefined };
}

// ---- What the views show ----

export function playerAhead(state: RaceState): boolean {
  return state.playerProgress >= state.aiProgress;
}

export function resultTitle(state: RaceState): string {
  return playerAhead(state) ? "Victory!" : "Defeat";
}

export function resultMessage(state: RaceState): string {
  const player = state.playerProgress;
  const ai = state.aiProgress;
  if (player >= FINISH && ai < FINISH) return "You crossed the finish line!";
  if (ai >= FINISH && player < FINISH) return "AI won this round!";
  if (player === ai) return "Photo finish - it's a tie!";
  if (playerAhead(state)) return "You won the race!";
  return "AI won this round!";
}

/** The number the countdown view shows, "GO!" at 0. */
export function countdownText(countdown: number): string {
  return countdown > 0 ? String(countdown) : "GO!";
}

export function raceTimePercent(state: RaceState): number {
  return timePercent(state.timeLeft, raceLevels[state.level].timeLimit);
}

export function isTimeUrgent(state: RaceState): boolean {
  return state.timeLeft <= TIME_URGENT_AT;
}

export function isStreakHot(state: RaceState): boolean {
  return state.streak >= STREAK_HOT_FROM;
}

/** Where a car is drawn, in percent of the road: its progress, but never past 95. */
export function carDrawnPercent(progress: number): number {
  return Math.min(CAR_DRAWN_MAX, Math.max(0, progress));
}

/** A progress as the result card writes it: the nearest whole percent. */
export function progressText(progress: number): string {
  return `${roundHalfUp(progress)}%`;
}
