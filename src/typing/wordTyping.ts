import { codePointCount, roundHalfUp } from "./counting";
import { nextExpectedUnit } from "./expectedUnit";
import { removeLastGrapheme } from "./graphemes";
import { isModifierKey } from "./keyEvents";
import { mapKey } from "./layoutViews";

/**
 * Typing one target text letter by letter, as both learning screens do: only
 * key presses that continue the target are accepted, so the typed text is
 * always a prefix of it. A wrong key only marks the state until the next
 * accepted key or Backspace.
 */
export interface WordTypingState {
  readonly typed: string;
  readonly lastPressAccepted: boolean;
  readonly done: boolean;
}

export interface KeyPressResult {
  readonly state: WordTypingState;
  /** The screen handled the key: it must have no other effect in the window. */
  readonly consumed: boolean;
  /** Enter or Escape after completion: the screen moves to what comes next. */
  readonly next: boolean;
  /** This press completed the target. */
  readonly completedNow: boolean;
}

export const freshWordTyping: WordTypingState = { typed: "", lastPressAccepted: true, done: false };

function ignored(state: WordTypingState, consumed: boolean): KeyPressResult {
  return { state, consumed, next: false, completedNow: false };
}

/** Whether `output` (a key's whole output) continues `target` at `position`. */
export function continuesTarget(target: string, position: number, output: string): boolean {
  // A single code point must equal the target's code point there; a longer
  // output must be there in full, never in part. Both come to one test.
  return output.length > 0 && target.startsWith(output, position);
}

/**
 * Handles one key-down, given its key value (`keyValueOf`). `composing` is true while an
 * input-method composition is in progress; those key-downs belong to the input method.
 */
export function pressKey(state: WordTypingState, target: string, key: string, composing: boolean): KeyPressResult {
  // Modifiers are never typed keys, and Tab must still move the focus between controls.
  if (composing || isModifierKey(key) || key === "Tab") return ignored(state, false);
  if (state.done) {
    const next = key === "Enter" || key === "Escape";
    return { state, consumed: next, next, completedNow: false };
  }
  if (key === "Backspace") {
    return ignored({ typed: removeLastGrapheme(state.typed), lastPressAccepted: true, done: false }, true);
  }
  const output = mapKey(key);
  if (!continuesTarget(target, state.typed.length, output)) {
    return ignored(state.lastPressAccepted ? { ...state, lastPressAccepted: false } : state, true);
  }
  const typed = state.typed + output;
  const done = typed === target;
  return { state: { typed, lastPressAccepted: true, done }, consumed: true, next: false, completedNow: done };
}

/** The unit the on-screen keyboard lights: none once done or for an empty target. */
export function expectedUnit(state: WordTypingState, target: string): string | undefined {
  if (state.done || target.length === 0) return undefined;
  return nextExpectedUnit(target, state.typed);
}

/** Share of the target typed, in whole percent rounded half up; 0 for an empty target. */
export function progressPercent(typed: string, target: string): number {
  const length = codePointCount(target);
  if (length === 0) return 0;
  return roundHalfUp((codePointCount(typed) / length) * 100);
}
