/**
 * The dictionary game: Karen meanings from the word list typed one after another against the
 * clock, letter by letter, with points for each word and a bonus for streaks. Pure steps: the
 * random source is passed in; the screen runs the clock and the feedback timer.
 */
import {
  codePointCount,
  continuesTarget,
  isModifierKey,
  mapKey,
  removeLastGrapheme,
  type DictionaryEntry,
} from "../../typing/index";
import { drawAvoiding, tickCountdown } from "../kit/index";
import { dictionaryWords, emptyWordPools, levelInfo, type DictLevel, type WordPools } from "./levels";
import { wordPoints } from "./scoring";

export type DictPhase = "menu" | "playing" | "finished";

export interface DictionaryGameState {
  /** Every record with a meaning that is not blank, untrimmed, in file order. */
  readonly entries: readonly DictionaryEntry[];
  readonly pools: WordPools;
  /** The word list has not been read yet. */
  readonly loading: boolean;
  readonly level: DictLevel;
  readonly phase: DictPhase;
  readonly timeLeft: number;
  /** The word being typed; its meaning is the target. None over an empty pool. */
  readonly current: DictionaryEntry | undefined;
  /** The correct part typed so far: always a prefix of the target. */
  readonly typedText: string;
  readonly lastKeyOk: boolean;
  readonly score: number;
  readonly wordsTyped: number;
  /** Words completed since the last wrong key or skip. */
  readonly streak: number;
  readonly bestStreak: number;
  readonly wrongKeys: number;
  readonly showEnglish: boolean;
  /** The flash after a completed word; the screen clears it after a moment. */
  readonly feedback: "correct" | undefined;
  /** Counts the games started; a new value restarts the clock. */
  readonly round: number;
}

export const initialDictionaryGame: DictionaryGameState = {
  entries: [],
  pools: emptyWordPools,
  loading: true,
  level: "easy",
  phase: "menu",
  timeLeft: 0,
  current: undefined,
  typedText: "",
  lastKeyOk: true,
  score: 0,
  wordsTyped: 0,
  streak: 0,
  bestStreak: 0,
  wrongKeys: 0,
  showEnglish: true,
  feedback: undefined,
  round: 0,
};

/** How many times a draw that repeats the previous meaning is tried again. */
const MAX_REDRAWS = 20;

/**
 * A uniformly drawn entry whose meaning differs from `previous`, tried at most 20 more times;
 * the last draw stands even if it repeats. None from an empty pool.
 */
export function drawWord(
  pool: readonly DictionaryEntry[],
  previous: string | undefined,
  random: () => number,
): DictionaryEntry | undefined {
  return drawAvoiding(pool, random, {
    repeats: previous === undefined ? undefined : (entry) => entry.meaning === previous,
    maxRedraws: MAX_REDRAWS,
    singleWithoutDraw: false,
  });
}

export function currentPool(state: DictionaryGameState): readonly DictionaryEntry[] {
  return state.pools[state.level];
}

export function dictionaryLoaded(state: DictionaryGameState, records: readonly unknown[]): DictionaryGameState {
  return { ...state, ...dictionaryWords(records), loading: false };
}

/** A failed read leaves no entries; nothing is reported and every pool is empty. */
export function dictionaryFailed(state: DictionaryGameState): DictionaryGameState {
  return { ...state, entries: [], pools: emptyWordPools, loading: false };
}

/** The level and the hint setting change only on the menu. */
export function chooseLevel(state: DictionaryGameState, level: DictLevel): DictionaryGameState {
  return state.phase === "menu" && state.level !== level ? { ...state, level } : state;
}

export function toggleShowEnglish(state: DictionaryGameState): DictionaryGameState {
  return state.phase === "menu" ? { ...state, showEnglish: !state.showEnglish } : state;
}

/** "Start Game" and "Play Again": a new game at once, with the level's full time. */
export function startGame(state: DictionaryGameState, random: () => number): DictionaryGameState {
  return {
    ...state,
    phase: "playing",
    timeLeft: levelInfo(state.level).time,
    score: 0,
    wordsTyped: 0,
    streak: 0,
    bestStreak: 0,
    wrongKeys: 0,
    typedText: "",
    lastKeyOk: true,
    feedback: undefined,
    current: drawWord(currentPool(state), undefined, random),
    round: state.round + 1,
  };
}

/** "Settings": back to the menu with the level and the setting as they were. */
export function backToMenu(state: DictionaryGameState): DictionaryGameState {
  return state.phase === "finished" ? { ...state, phase: "menu" } : state;
}

/** One second of the clock; the tick that finds one second or less left ends the game. */
export function tickClock(state: DictionaryGameState): DictionaryGameState {
  if (state.phase !== "playing") return state;
  const tick = tickCountdown(state.timeLeft);
  return { ...state, timeLeft: tick.timeLeft, phase: tick.ended ? "finished" : "playing" };
}

export function clearFeedback(state: DictionaryGameState): DictionaryGameState {
  return state.feedback === undefined ? state : { ...state, feedback: undefined };
}

export interface DictKeyOutcome {
  readonly state: DictionaryGameState;
  /** The game handled the key: it must have no other effect in the window. */
  readonly consumed: boolean;
  /** This key completed a word: the screen starts the feedback flash. */
  readonly completed: boolean;
}

const notHandled = (state: DictionaryGameState): DictKeyOutcome => ({ state, consumed: false, completed: false });
const handled = (state: DictionaryGameState, completed = false): DictKeyOutcome => ({ state, consumed: true, completed });

/**
 * One key-down of the window (its key value as a US layout gives it). Keys count only while a
 * game runs with a word to type; composition key-downs, modifiers and Tab are left alone.
 */
export function gameKeyDown(
  state: DictionaryGameState,
  key: string,
  composing: boolean,
  random: () => number,
): DictKeyOutcome {
  const current = state.current;
  if (state.phase !== "playing" || current === undefined) return notHandled(state);
  if (composing || isModifierKey(key) || key === "Tab") return notHandled(state);
  const target = current.meaning;

  if (key === "Escape") {
    const next = drawWord(currentPool(state), target, random);
    return handled({ ...state, streak: 0, current: next, typedText: "", lastKeyOk: true });
  }
  if (key === "Backspace") {
    return handled({ ...state, typedText: removeLastGrapheme(state.typedText), lastKeyOk: true });
  }

  const output = mapKey(key);
  if (!continuesTarget(target, state.typedText.length, output)) {
    return handled({ ...state, lastKeyOk: false, wrongKeys: state.wrongKeys + 1, streak: 0 });
  }
  const typedText = state.typedText + output;
  if (typedText !== target) return handled({ ...state, typedText, lastKeyOk: true });

  const streak = state.streak + 1;
  return handled(
    {
      ...state,
      lastKeyOk: true,
      score: state.score + wordPoints(codePointCount(target), state.streak),
      wordsTyped: state.wordsTyped + 1,
      streak,
      bestStreak: Math.max(state.bestStreak, streak),
      feedback: "correct",
      current: drawWord(currentPool(state), target, random),
      typedText: "",
    },
    true,
  );
}
