/**
 * Fitting the drawn keyboard into the room a screen leaves for it. Each screen states its rule as
 * data (largest and smallest scale, room kept free); the fitting is the same everywhere.
 */
import { KEYBOARD_HEIGHT, KEYBOARD_WIDTH } from "./keyboardGeometry";

export interface KeyboardFitRule {
  readonly maxScale: number;
  /** Below this the caps are too small to read: the room must grow (the page scrolls) instead. */
  readonly minScale: number;
  /** Pixels kept free across the room's width and across its height. */
  readonly inset: number;
}

export interface RoomSize {
  readonly width: number;
  readonly height: number;
}

/** Smaller steps are not worth a relayout, and ignoring them stops resize notices from chaining. */
export const MIN_SCALE_STEP = 0.01;

/**
 * The scale at which the keyboard fits the room both ways, within the rule's limits. An unmeasured
 * room (0 either way) or a step under 0.01 keeps the current scale.
 */
export function fitKeyboardScale(current: number, room: RoomSize, rule: KeyboardFitRule): number {
  if (room.width === 0 || room.height === 0) return current;
  const fit = Math.min((room.width - rule.inset) / KEYBOARD_WIDTH, (room.height - rule.inset) / KEYBOARD_HEIGHT);
  const scale = Math.min(rule.maxScale, Math.max(rule.minScale, fit));
  return Math.abs(scale - current) < MIN_SCALE_STEP ? current : scale;
}

/** The least room height the rule needs: its keyboard at the smallest scale, with the inset. */
export function minimumRoomHeight(rule: KeyboardFitRule): number {
  return Math.ceil(KEYBOARD_HEIGHT * rule.minScale + rule.inset);
}
