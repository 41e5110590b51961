/**
 * The key values that type a text in the typing panel from start to end, unit by unit: the
 * inverse of the panel's key rules. Used to drive the panel in tests and benchmarks.
 */
import { codePointCount, expectedUnitSource, findKeyboardRow, nextExpectedUnit, reverseLayout } from "../../src/typing/index";
import { sequencesOf } from "../../src/games/normal/compositeSequences";

export interface KeyStroke {
  /** The key value the window reports. */
  readonly key: string;
  /**
   * True when a US key types it (`key` is then that key's value, "Space" style names excepted);
   * false for a character no key types, which only an operating-system input method delivers.
   */
  readonly onKeyboard: boolean;
}

function strokeFor(char: string): KeyStroke {
  if (char === " ") return { key: " ", onKeyboard: true };
  const entry = reverseLayout.get(char);
  const row = entry && findKeyboardRow(entry.key);
  if (!entry || !row) return { key: char, onKeyboard: false };
  return { key: entry.shift ? row.shiftedKey : row.key, onKeyboard: true };
}

export function keyStrokesFor(text: string): KeyStroke[] {
  const strokes: KeyStroke[] = [];
  let typed = "";
  for (let unit = nextExpectedUnit(text, typed); unit !== undefined; unit = nextExpectedUnit(text, typed)) {
    const [first = ""] = unit;
    // A unit the panel builds from a key sequence takes that sequence's keys.
    const sequence = sequencesOf(unit)?.[0];
    if (sequence) {
      strokes.push(...sequence.map(strokeFor));
    } else if (codePointCount(unit) === 2) {
      // The typing core completes a letter + asat pair from its letter alone.
      strokes.push(strokeFor(first));
    } else {
      strokes.push(strokeFor(unit));
    }
    // The text's own spelling of the unit: "ၡ" stands for RA + medial HA where the text spells it so.
    typed += expectedUnitSource(text, typed) ?? unit;
  }
  return strokes;
}
