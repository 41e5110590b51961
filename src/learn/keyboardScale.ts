import { KEYBOARD_HEIGHT, KEYBOARD_WIDTH } from "../typing/index";

/** Smaller steps are not worth a relayout of the drawn keyboard. */
const MIN_SCALE_STEP = 0.01;

function settle(current: number, proposed: number): number {
  return Math.abs(proposed - current) < MIN_SCALE_STEP ? current : proposed;
}

/** Exercises longer than this get a smaller keyboard so the text keeps its room. */
export const LONG_EXERCISE_LENGTH = 180;

export interface LessonScaleInput {
  readonly current: number;
  /** Inner width of the keyboard region. */
  readonly regionWidth: number;
  readonly windowHeight: number;
  /** Length of the exercise in code points. */
  readonly exerciseLength: number;
}

/** The lesson panel's keyboard fills its region's width, within limits. */
export function lessonKeyboardScale({ current, regionWidth, windowHeight, exerciseLength }: LessonScaleInput): number {
  if (regionWidth === 0) return current;
  const compact = windowHeight <= 1050;
  const long = exerciseLength > LONG_EXERCISE_LENGTH;
  const cap = compact || long ? 1.1 : 1.35;
  return settle(current, Math.min(cap, Math.max(0.46, (regionWidth - 2) / KEYBOARD_WIDTH)));
}

/** Height of the lesson panel's keyboard region at a scale. */
export function lessonKeyboardRegionHeight(scale: number): number {
  return Math.ceil(KEYBOARD_HEIGHT * scale);
}

/** The dictionary screen packs its word card tighter in windows up to this height. */
export function isDictionaryCompact(windowHeight: number): boolean {
  return windowHeight <= 1080;
}

export interface DictionaryScaleInput {
  readonly current: number;
  readonly areaWidth: number;
  readonly areaHeight: number;
  readonly windowHeight: number;
}

/** The dictionary screen's keyboard fits its area both ways, within limits. */
export function dictionaryKeyboardScale({ current, areaWidth, areaHeight, windowHeight }: DictionaryScaleInput): number {
  if (areaWidth === 0 || areaHeight === 0) return current;
  const cap = windowHeight <= 960 ? 0.94 : windowHeight <= 1080 ? 1.02 : 1.35;
  const fit = Math.min((areaWidth - 16) / KEYBOARD_WIDTH, (areaHeight - 16) / KEYBOARD_HEIGHT);
  return settle(current, Math.min(cap, Math.max(0.38, fit)));
}

/** Size of the dictionary screen's keyboard box at a scale, in whole pixels. */
export function dictionaryKeyboardBox(scale: number): { width: number; height: number } {
  return { width: Math.floor(KEYBOARD_WIDTH * scale), height: Math.floor(KEYBOARD_HEIGHT * scale) };
}
