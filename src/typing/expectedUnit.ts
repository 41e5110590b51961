/**
 * What comes next in a target, and the key presses that type a two-code-point unit at once.
 *
 * Four pairs of the target are one thing to type: U+1063, U+1062 and U+1065 followed by the asat
 * U+103A, and RA U+101B followed by medial HA U+103E, which learners type as SHA "ၡ" (U+1061).
 * Every text here lies in the Basic Multilingual Plane, so UTF-16 positions are code-point positions;
 * only the length of the typed text is used, as the position of the next thing to type.
 */

const ASAT = "\u103A";
const RA = "\u101B";
const MEDIAL_HA = "\u103E";
const SHA = "\u1061";
const RA_MEDIAL_HA = RA + MEDIAL_HA;

/** First code points that join a following asat into one unit. */
const JOINS_ASAT: ReadonlySet<string> = new Set(["\u1063", "\u1062", "\u1065"]);

/** The unit of `target` at the position `typed.length`, or undefined when nothing is left to type. */
export function nextExpectedUnit(target: string, typed: string): string | undefined {
  const p = typed.length;
  if (p >= target.length) return undefined;
  const c = target[p]!;
  const n = target[p + 1];
  if (n === ASAT && JOINS_ASAT.has(c)) return c + ASAT;
  if (c === RA && n === MEDIAL_HA) return SHA;
  return c;
}

/**
 * The target's own text that the next expected unit stands for: the two code points of a pair
 * (so "ရှ" where the unit is "ၡ" but the target spells RA + medial HA), else the one code point.
 * A screen that keeps its typed text aligned with the target appends this when the unit is typed.
 */
export function expectedUnitSource(target: string, typed: string): string | undefined {
  const unit = nextExpectedUnit(target, typed);
  if (unit === undefined) return undefined;
  const span = unit.length === 2 || (unit === SHA && target[typed.length] !== SHA) ? 2 : 1;
  return target.slice(typed.length, typed.length + span);
}

export interface CompositeInputResult {
  /** The typed text with what the key itself typed. */
  readonly newInput: string;
  /** The typed text kept aligned with the target: take this as the new typed text. */
  readonly newMappedInput: string;
  /** False when the press is no composite case; the caller then applies its ordinary rule. */
  readonly handled: boolean;
}

/**
 * Accepts one press for a composite unit: RA (Shift+"7") where SHA is expected, and U+1063,
 * U+1062 or U+1065 where that letter plus asat is expected and the target really has the asat next.
 */
export function applyCompositeInput(
  expected: string | undefined,
  pressed: string,
  typed: string,
  target: string,
): CompositeInputResult {
  if (expected === SHA && pressed === RA) {
    return { newInput: typed + RA_MEDIAL_HA, newMappedInput: typed + SHA, handled: true };
  }
  if (
    expected !== undefined &&
    JOINS_ASAT.has(pressed) &&
    expected === pressed + ASAT &&
    target[typed.length + 1] === ASAT
  ) {
    return { newInput: typed + pressed, newMappedInput: typed + expected, handled: true };
  }
  return { newInput: typed, newMappedInput: typed, handled: false };
}
