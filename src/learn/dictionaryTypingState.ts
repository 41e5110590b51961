import { usableRecords, type DictionaryEntry, freshWordTyping, pressKey, type WordTypingState } from "../typing/index";

/** The dictionary's Karen meanings typed one after another, in file order. */
export interface DictionaryTypingState {
  readonly words: readonly DictionaryEntry[];
  readonly loading: boolean;
  readonly wordIndex: number;
  readonly typing: WordTypingState;
  /** Completions since the screen opened; only ever grows. */
  readonly completed: number;
}

export const initialDictionaryTypingState: DictionaryTypingState = {
  words: [],
  loading: true,
  wordIndex: 0,
  typing: freshWordTyping,
  completed: 0,
};

/** Navigation state and actions shown by the top bar. */
export interface DictionaryNavigation {
  readonly canPrev: boolean;
  readonly canNext: boolean;
  readonly wordIndex: number;
  readonly totalWords: number;
  readonly totalCompleted: number;
  readonly goPrev: () => void;
  readonly goNext: () => void;
  readonly goRandom: () => void;
  readonly handleRestart: () => void;
}

export function currentWord(state: DictionaryTypingState): DictionaryEntry | undefined {
  return state.words[state.wordIndex];
}

/** The meaning as stored, not trimmed: that is what the learner types. */
export function currentTarget(state: DictionaryTypingState): string {
  return currentWord(state)?.meaning ?? "";
}

export function canGoPrev(state: DictionaryTypingState): boolean {
  return state.wordIndex > 0;
}

export function canGoNext(state: DictionaryTypingState): boolean {
  return state.wordIndex < state.words.length - 1;
}

/** Every change of word starts it afresh. */
function showWord(state: DictionaryTypingState, wordIndex: number): DictionaryTypingState {
  return { ...state, wordIndex, typing: freshWordTyping };
}

export function wordsLoaded(state: DictionaryTypingState, records: readonly unknown[]): DictionaryTypingState {
  return { ...showWord(state, 0), words: usableRecords(records), loading: false };
}

/** A failed read is not retried: the screen stays empty. */
export function wordsFailed(state: DictionaryTypingState): DictionaryTypingState {
  return { ...showWord(state, 0), words: [], loading: false };
}

export function goPrev(state: DictionaryTypingState): DictionaryTypingState {
  return canGoPrev(state) ? showWord(state, state.wordIndex - 1) : state;
}

export function goNext(state: DictionaryTypingState): DictionaryTypingState {
  return canGoNext(state) ? showWord(state, state.wordIndex + 1) : state;
}

/** A uniformly drawn word other than the current one; nothing with fewer than two words. */
export function goRandom(state: DictionaryTypingState, random: () => number): DictionaryTypingState {
  const count = state.words.length;
  if (count <= 1) return state;
  let index = state.wordIndex;
  while (index === state.wordIndex) index = Math.min(count - 1, Math.floor(random() * count));
  return showWord(state, index);
}

/** Retry: the same word from the start; the word index and the count stay. */
export function restartWord(state: DictionaryTypingState): DictionaryTypingState {
  return currentWord(state) === undefined ? state : { ...state, typing: freshWordTyping };
}

export interface DictionaryKeyResult {
  readonly state: DictionaryTypingState;
  readonly consumed: boolean;
}

/** One key-down; nothing happens while there is no word to type. */
export function dictionaryKeyDown(state: DictionaryTypingState, key: string, composing: boolean): DictionaryKeyResult {
  if (currentWord(state) === undefined) return { state, consumed: false };
  const result = pressKey(state.typing, currentTarget(state), key, composing);
  if (result.next) return { state: goNext(state), consumed: result.consumed };
  if (result.state === state.typing) return { state, consumed: result.consumed };
  const completed = result.completedNow ? state.completed + 1 : state.completed;
  return { state: { ...state, typing: result.state, completed }, consumed: result.consumed };
}
