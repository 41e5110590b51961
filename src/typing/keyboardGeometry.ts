/**
 * The drawn keyboard: five lines of caps at scale 1. Character caps come from `keyboardLayout`
 * (its rows are already in drawing order); the other caps are fixed here.
 */
import { keyboardLayout, type KeyboardRow } from "./keyboardLayout";

export const KEYBOARD_WIDTH = 688;
export const KEYBOARD_HEIGHT = 296;

export type SpecialKeyId =
  | "backspace"
  | "tab"
  | "caps"
  | "enter"
  | "leftShift"
  | "rightShift"
  | "leftCtrl"
  | "system"
  | "leftAlt"
  | "space"
  | "rightAlt"
  | "fn"
  | "rightCtrl";

export interface SpecialCap {
  readonly kind: "special";
  readonly id: SpecialKeyId;
  /** Text shown on the cap; empty for the caps drawn as an icon. */
  readonly label: string;
  readonly width: number;
}

export interface CharacterCap {
  readonly kind: "character";
  readonly row: KeyboardRow;
}

export type DrawnCap = CharacterCap | SpecialCap;

function special(id: SpecialKeyId, label: string, width: number): SpecialCap {
  return { kind: "special", id, label, width };
}

function characters(from: number, to: number): CharacterCap[] {
  return keyboardLayout.slice(from, to).map((row) => ({ kind: "character", row }));
}

/** The five lines of caps, top to bottom, each left to right. */
export const drawnKeyboardRows: readonly (readonly DrawnCap[])[] = [
  [...characters(0, 13), special("backspace", "", 76)],
  [special("tab", "Tab", 58), ...characters(13, 26)],
  [special("caps", "Caps", 68), ...characters(26, 37), special("enter", "Enter", 76)],
  [special("leftShift", "Shift", 68), ...characters(37, 47), special("rightShift", "Shift", 68)],
  [
    special("leftCtrl", "Ctrl", 56),
    special("system", "", 56),
    special("leftAlt", "Alt", 56),
    special("space", "Space", 200),
    special("rightAlt", "Alt", 56),
    special("fn", "Fn", 56),
    special("rightCtrl", "Ctrl", 56),
  ],
];
