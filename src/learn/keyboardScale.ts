/** The learning screens' keyboard rules, as data for the typing core's keyboard fitting. */
import { KEYBOARD_HEIGHT, KEYBOARD_WIDTH, type KeyboardFitRule } from "../typing/index";

/** Exercises longer than this get a smaller keyboard so the text keeps its room. */
export const LONG_EXERCISE_LENGTH = 180;

/**
 * The lesson panel's keyboard fills its region's width within limits, and never takes more height
 * than the lesson card leaves below it.
 */
export function lessonKeyboardRule(windowHeight: number, exerciseLength: number): KeyboardFitRule {
  const compact = windowHeight <= 1050;
  const long = exerciseLength > LONG_EXERCISE_LENGTH;
  return { maxScale: compact || long ? 1.1 : 1.35, minScale: 0.46, inset: 2 };
}

/** Height of the lesson panel's keyboard region at a scale. */
export function lessonKeyboardRegionHeight(scale: number): number {
  return Math.ceil(KEYBOARD_HEIGHT * scale);
}

/** The dictionary screen packs its word card tighter in windows up to this height. */
export function isDictionaryCompact(windowHeight: number): boolean {
  return windowHeight <= 1080;
}

/** The dictionary screen's keyboard fits the area below the word card both ways, within limits. */
export function dictionaryKeyboardRule(windowHeight: number): KeyboardFitRule {
  const maxScale = windowHeight <= 960 ? 0.94 : windowHeight <= 1080 ? 1.02 : 1.35;
  return { maxScale, minScale: 0.38, inset: 16 };
}

/** Size of the dictionary screen's keyboard box at a scale, in whole pixels. */
export function dictionaryKeyboardBox(scale: number): { width: number; height: number } {
  return { width: Math.floor(KEYBOARD_WIDTH * scale), height: Math.floor(KEYBOARD_HEIGHT * scale) };
}
