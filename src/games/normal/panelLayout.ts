/** Size rules of the typing panel: the keyboard's rule and the compact layout. */
import { KEYBOARD_HEIGHT, type KeyboardFitRule } from "../../typing/index";

const COMPACT_MAX_HEIGHT = 1080;

/** The keyboard fills the region between the two cards, 1 px clear of each edge. */
export const panelKeyboardRule: KeyboardFitRule = { maxScale: 1.35, minScale: 0.38, inset: 2 };

/** Offset that centres the scaled keyboard box vertically in a region `height` px high. */
export function keyboardTop(height: number, scale: number): number {
  return Math.max(0, Math.floor((height - KEYBOARD_HEIGHT * scale) / 2));
}

/** Windows at most 1080 px high get the compact panel. */
export function isCompact(windowInnerHeight: number): boolean {
  return windowInnerHeight <= COMPACT_MAX_HEIGHT;
}
