/**
 * The keys of the games that match whole key outputs (birds, sea animals): the 47 character
 * keys, what each types with and without Shift, and the reverse lookup text → key that lights
 * the next key. Unlike the learning screens' reverse layout, outputs equal to their own key are
 * left out and the first producer of a text wins.
 */
import { keyboardLayout } from "../../typing/keyboardLayout";
import { findKeyboardRow, mapKey } from "../../typing/layoutViews";

/** The 47 game keys, row by row, left to right, as their unshifted key values. */
export const gameKeys: readonly string[] = keyboardLayout.map((row) => row.key);

/** The character a US layout types with Shift on `key`; undefined for any other key. */
export function shiftedKey(key: string): string | undefined {
  return findKeyboardRow(key)?.shiftedKey;
}

/** Shifted symbol or digit character → its key ("&" → "7", "~" → "`"). */
const keyOfShiftedSymbol: ReadonlyMap<string, string> = new Map(
  keyboardLayout.filter((row) => !/^[a-z]$/.test(row.key)).map((row) => [row.shiftedKey, row.key]),
);

/**
 * The cap a key value flashes on: an upper-case letter gives its letter, a shifted symbol its
 * key, any other single character itself; a key name ("Enter", "ArrowLeft") gives undefined.
 */
export function keyTokenOf(keyValue: string): string | undefined {
  if (keyValue.length !== 1) return undefined;
  if (keyValue >= "A" && keyValue <= "Z") return keyValue.toLowerCase();
  return keyOfShiftedSymbol.get(keyValue) ?? keyValue;
}

export interface GameKeyEntry {
  /** The game key, as its unshifted key value. */
  readonly key: string;
  /** Shift must be held. */
  readonly shift: boolean;
}

function buildReverseKeyMap(): ReadonlyMap<string, GameKeyEntry> {
  const map = new Map<string, GameKeyEntry>();
  const add = (value: string, key: string, shift: boolean) => {
    const out = mapKey(value);
    if (out !== value && !map.has(out)) map.set(out, Object.freeze({ key, shift }));
  };
  for (const key of gameKeys) {
    add(key, key, false);
    const shifted = shiftedKey(key);
    if (shifted !== undefined) add(shifted, key, true);
  }
  return map;
}

/** Karen text → the game key (and Shift) that types it: 77 entries with the Velmora layout. */
export const reverseKeyMap: ReadonlyMap<string, GameKeyEntry> = buildReverseKeyMap();

/** The texts of `reverseKeyMap` in the order they were added: the games' candidates. */
export const gameKeyTexts: readonly string[] = [...reverseKeyMap.keys()];
