/** Size rules of the typing panel: the keyboard's scale and the compact layout. */
import { KEYBOARD_HEIGHT, KEYBOARD_WIDTH } from "../../typing/index";

const MIN_SCALE = 0.38;
const MAX_SCALE = 1.35;
/** Room left around the keyboard box inside its region. */
const REGION_INSET = 2;
/** Smaller changes are ignored so that resize notices cannot set off a chain of redraws. */
const SCALE_STEP = 0.01;
const COMPACT_MAX_HEIGHT = 1080;

/** The keyboard scale for a region of `width` x `height` px, given the current scale. */
export function nextKeyboardScale(current: number, width: number, height: number): number {
  if (width === 0 || height === 0) return current;
  const fit = Math.min((width - REGION_INSET) / KEYBOARD_WIDTH, (height - REGION_INSET) / KEYBOARD_HEIGHT);
  const scale = Math.min(MAX_SCALE, Math.max(MIN_SCALE, fit));
  return Math.abs(scale - current) >= SCALE_STEP ? scale : current;
}

/** Offset that centres the scaled keyboard box vertically in a region `height` px high. */
export function keyboardTop(height: number, scale: number): number {
  return Math.max(0, Math.floor((height - KEYBOARD_HEIGHT * scale) / 2));
}

/** Windows at most 1080 px high get the compact panel. */
export function isCompact(windowInnerHeight: number): boolean {
  return windowInnerHeight <= COMPACT_MAX_HEIGHT;
}
