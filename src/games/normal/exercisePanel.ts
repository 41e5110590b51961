/**
 * The typing panel's state and its rules for keys, text-box edits and Clear. Pure: the clock
 * `now` is passed in, and each rule returns the new state with what the caller must do about
 * the browser event.
 */
import {
  applyCompositeInput,
  codePointCount,
  expectedUnitSource,
  isModifierKey,
  keyMap,
  mapKey,
  nextExpectedUnit,
  removeLastGrapheme,
  transliterate,
} from "../../typing/index";
import { sequencesOf } from "./compositeSequences";
import { TypingStats } from "./typingStats";

/** A composite unit being typed key by key. */
export interface PendingSequence {
  readonly expect: string;
  /** The key sequence being followed; its concatenation is `expect`. */
  readonly seq: readonly string[];
  /** How many elements of `seq` have been typed. */
  readonly index: number;
}

export interface ExercisePanelState {
  readonly typedText: string;
  readonly lastKeyOk: boolean;
  readonly pending: PendingSequence | undefined;
  /** An input-method composition is in progress in the window. */
  readonly composing: boolean;
  /** `onComplete` has been called for this exercise. */
  readonly completionReported: boolean;
  readonly stats: TypingStats;
}

export interface PanelUpdate {
  readonly state: ExercisePanelState;
  /** The key was consumed: its default action must not happen. */
  readonly preventDefault: boolean;
  /** This update made the typed text equal the exercise for the first time. */
  readonly completed: boolean;
}

export const initialPanelState: ExercisePanelState = {
  typedText: "",
  lastKeyOk: true,
  pending: undefined,
  composing: false,
  completionReported: false,
  stats: TypingStats.initial,
};

function unchanged(state: ExercisePanelState, preventDefault: boolean): PanelUpdate {
  return { state, preventDefault, completed: false };
}

/** A new typed text, with the timing it implies and the one-time completion report. */
function withTypedText(
  state: ExercisePanelState,
  changes: Partial<ExercisePanelState> & { typedText: string },
  exercise: string,
  now: number,
  preventDefault: boolean,
): PanelUpdate {
  const { typedText } = changes;
  const completed = !state.completionReported && typedText === exercise;
  const next: ExercisePanelState = {
    ...state,
    ...changes,
    stats: (changes.stats ?? state.stats).track(typedText, exercise, now),
    completionReported: state.completionReported || completed,
  };
  return { state: next, preventDefault, completed };
}

/** An accepted key: `text` joins the typed text and any pending sequence is done with. */
function acceptText(state: ExercisePanelState, text: string, exercise: string, now: number): PanelUpdate {
  return withTypedText(
    state,
    { typedText: state.typedText + text, pending: undefined, lastKeyOk: true },
    exercise,
    now,
    true,
  );
}

function wrongKey(state: ExercisePanelState): PanelUpdate {
  return unchanged({ ...state, lastKeyOk: false, stats: state.stats.recordError() }, true);
}

function acceptPendingStep(
  state: ExercisePanelState,
  pending: PendingSequence,
  exercise: string,
  now: number,
): PanelUpdate {
  if (pending.index >= pending.seq.length) {
    return acceptText(state, pending.expect, exercise, now);
  }
  return unchanged({ ...state, pending, lastKeyOk: true }, true);
}

function backspace(state: ExercisePanelState, exercise: string, now: number): PanelUpdate {
  const { pending } = state;
  if (pending && pending.index > 0) {
    return unchanged({ ...state, lastKeyOk: true, pending: { ...pending, index: pending.index - 1 } }, true);
  }
  if (pending) return unchanged({ ...state, lastKeyOk: true, pending: undefined }, true);
  return withTypedText(
    state,
    { typedText: removeLastGrapheme(state.typedText), lastKeyOk: true },
    exercise,
    now,
    true,
  );
}

function pendingKey(
  state: ExercisePanelState,
  pending: PendingSequence,
  k: string,
  exercise: string,
  now: number,
): PanelUpdate {
  if (k === pending.expect) {
    return acceptText(state, pending.expect, exercise, now);
  }
  if (k === pending.seq[pending.index]) {
    return acceptPendingStep(state, { ...pending, index: pending.index + 1 }, exercise, now);
  }
  const typedSoFar = pending.seq.slice(0, pending.index);
  const other = sequencesOf(pending.expect)?.find(
    (sequence) =>
      sequence !== pending.seq &&
      sequence[pending.index] === k &&
      typedSoFar.every((element, i) => sequence[i] === element),
  );
  if (other) {
    return acceptPendingStep(
      state,
      { expect: pending.expect, seq: other, index: pending.index + 1 },
      exercise,
      now,
    );
  }
  return wrongKey(state);
}

/** A key-down of the window, with its key value (`keyValueOf`). */
export function keyDown(
  state: ExercisePanelState,
  key: string,
  exercise: string,
  now: number,
): PanelUpdate {
  if (state.composing) return unchanged(state, false);
  // Shift, AltGr and the other modifiers are never wrong keys, even while a composite unit is expected.
  if (isModifierKey(key)) return unchanged(state, false);
  if (key === "Backspace") return backspace(state, exercise, now);

  const k = mapKey(key);
  if (state.pending) return pendingKey(state, state.pending, k, exercise, now);

  const u = nextExpectedUnit(exercise, state.typedText);
  const sequences = u === undefined ? undefined : sequencesOf(u);
  if (u !== undefined && sequences) {
    const started = sequences.find((sequence) => sequence[0] === k);
    if (started) {
      return acceptPendingStep(state, { expect: u, seq: started, index: 1 }, exercise, now);
    }
    if (k === u) {
      return acceptText(state, k, exercise, now);
    }
    return wrongKey(state);
  }

  // An accepted unit appends the exercise's own spelling of it, so that "ၡ" typed where the
  // exercise spells RA + medial HA keeps the typed text aligned and the exercise completable.
  const source = expectedUnitSource(exercise, state.typedText) ?? "";
  if (applyCompositeInput(u, k, state.typedText, exercise).handled) {
    return acceptText(state, source, exercise, now);
  }

  if (codePointCount(k) === 1) {
    if (k === u) return acceptText(state, source, exercise, now);
    return wrongKey(state);
  }

  return unchanged(state, false);
}

/**
 * Where an edit of the text box put new text: `next` from `start` to `end`; before and after that it
 * holds what `previous` held. The caret (after the new text) places an insertion inside a run of
 * equal characters.
 */
export function editedSpan(previous: string, next: string, caret: number = next.length): { start: number; end: number } {
  const common = Math.min(previous.length, next.length);
  let suffix = 0;
  const maxSuffix = Math.min(common, next.length - caret);
  while (suffix < maxSuffix && previous.charCodeAt(previous.length - 1 - suffix) === next.charCodeAt(next.length - 1 - suffix)) {
    suffix += 1;
  }
  let start = 0;
  while (start < common - suffix && previous.charCodeAt(start) === next.charCodeAt(start)) start += 1;
  let end = next.length - suffix;
  // Never between the two halves of a surrogate pair.
  if (start > 0 && isLowSurrogate(next.charCodeAt(start))) start -= 1;
  if (end < next.length && isLowSurrogate(next.charCodeAt(end))) end += 1;
  return { start, end: Math.max(start, end) };
}

function isLowSurrogate(unit: number): boolean {
  return unit >= 0xdc00 && unit <= 0xdfff;
}

/**
 * The text box's content changed by a committed edit made in the box itself (typing, pasting,
 * deleting, or the end of a composition). Only the new text is converted: what the box already held
 * is the typed text, which converting again would change ("?" is the output of "/" and also a key
 * of its own) and which may be long. `caret` is the box's caret after the edit.
 */
export function textBoxEdit(
  state: ExercisePanelState,
  content: string,
  exercise: string,
  now: number,
  caret: number = content.length,
): PanelUpdate {
  const { start, end } = editedSpan(state.typedText, content, caret);
  const typedText = content.slice(0, start) + transliterate(content.slice(start, end), keyMap) + content.slice(end);
  return withTypedText(state, { typedText, pending: undefined, composing: false }, exercise, now, false);
}

/** "Clear": start the exercise's typing over. */
export function clearTyping(state: ExercisePanelState): ExercisePanelState {
  return { ...state, typedText: "", pending: undefined, stats: state.stats.reset(), lastKeyOk: true };
}

export function setComposing(state: ExercisePanelState, composing: boolean): ExercisePanelState {
  return state.composing === composing ? state : { ...state, composing };
}
