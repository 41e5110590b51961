/** Which caps of the drawn keyboard are lit: a pure function of the keyboard's inputs. */
import { leftHandKeys, reverseLayout } from "./layoutViews";

export interface KeyboardLightingInput {
  /** The next expected unit. */
  readonly currentKey?: string | undefined;
  /** A unit expected as a whole; replaces `currentKey` for character and Shift caps. */
  readonly compositeExpected?: string | undefined;
  readonly highlightLeftShift?: boolean | undefined;
  readonly highlightRightShift?: boolean | undefined;
}

export interface KeyboardLighting {
  /** The physical key of the lit character cap (at most one), or undefined. */
  readonly characterKey: string | undefined;
  readonly leftShift: boolean;
  readonly rightShift: boolean;
  readonly space: boolean;
}

/**
 * A character cap is lit only for a whole output of its key; no output is shared by two keys, so
 * at most one is. A shifted output is typed with the Shift of the other hand. Space follows
 * `currentKey` alone, even while a composite unit is expected.
 */
export function keyboardLighting(input: KeyboardLightingInput): KeyboardLighting {
  const unit = input.compositeExpected ?? input.currentKey;
  const entry = unit === undefined ? undefined : reverseLayout.get(unit);
  const shifted = entry?.shift === true;
  const leftHandKey = entry !== undefined && leftHandKeys.has(entry.key);
  return {
    characterKey: entry?.key,
    leftShift: input.highlightLeftShift === true || (shifted && !leftHandKey),
    rightShift: input.highlightRightShift === true || (shifted && leftHandKey),
    space: input.currentKey === " ",
  };
}
