/**
 * Views of the one keyboard table: key value -> output, output -> key, and the left-hand keys.
 * All are built once, at module load, from `keyboardLayout`.
 */
import { keyboardLayout, type KeyboardRow } from "./keyboardLayout";

export interface ReverseLayoutEntry {
  /** The physical key, as its unshifted key value. */
  readonly key: string;
  /** True when Shift must be held to type the output. */
  readonly shift: boolean;
}

function buildKeyMap(rows: readonly KeyboardRow[]): ReadonlyMap<string, string> {
  const map = new Map<string, string>();
  for (const row of rows) {
    map.set(row.key, row.lower);
    map.set(row.shiftedKey, row.upper);
  }
  return map;
}

/**
 * Output -> the key that types it. Rows are visited in table order and `upper` is stored after
 * `lower`, so a string typed by both sides of one key ("’", "”") ends up with `shift` true.
 */
function buildReverseLayout(rows: readonly KeyboardRow[]): ReadonlyMap<string, ReverseLayoutEntry> {
  const map = new Map<string, ReverseLayoutEntry>();
  for (const row of rows) {
    if (row.lower !== "") map.set(row.lower, Object.freeze({ key: row.key, shift: false }));
    if (row.upper !== "") map.set(row.upper, Object.freeze({ key: row.key, shift: true }));
  }
  return map;
}

/** Key value (unshifted or shifted) -> the string the key types: 94 entries. */
export const keyMap: ReadonlyMap<string, string> = buildKeyMap(keyboardLayout);

/** Output string -> the physical key and Shift state that type it: 92 entries. */
export const reverseLayout: ReadonlyMap<string, ReverseLayoutEntry> = buildReverseLayout(keyboardLayout);

/** Physical keys typed with the left hand: a shifted output on one of them is typed with the right Shift. */
export const leftHandKeys: ReadonlySet<string> = new Set(
  keyboardLayout.filter((row) => row.hand === "left").map((row) => row.key),
);

const rowsByKey: ReadonlyMap<string, KeyboardRow> = new Map(keyboardLayout.map((row) => [row.key, row]));

/**
 * The text a key press types. A key value outside the layout (a space, a key name such as
 * "Enter", or a Karen character from an operating-system input method) comes back unchanged.
 * Only the key value counts, never the modifier state.
 */
export function mapKey(key: string): string {
  return keyMap.get(key) ?? key;
}

/** The row of a physical key (given as its unshifted key value), or undefined for any other key. */
export function findKeyboardRow(key: string): KeyboardRow | undefined {
  return rowsByKey.get(key);
}
