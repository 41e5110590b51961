/**
 * The key value of a key event as a US layout would give it. Under other system layouts some
 * keys arrive as "Dead" (US-International's grave and apostrophe) or as AltGr; the tutor's
 * layout is defined on US key values, so a dead key is read back from its physical key and the
 * Shift state, and AltGr or an input method's placeholder values count as modifiers. Characters
 * an operating-system Karen or Myanmar layout delivers pass through unchanged.
 */
import { keyboardLayout } from "./keyboardLayout";

/** Physical key code → the row's unshifted key value, for the 47 character keys. */
const codeNames: Readonly<Record<string, string>> = {
  "`": "Backquote",
  "-": "Minus",
  "=": "Equal",
  "[": "BracketLeft",
  "]": "BracketRight",
  "\\": "Backslash",
  ";": "Semicolon",
  "'": "Quote",
  ",": "Comma",
  ".": "Period",
  "/": "Slash",
};

function codeOf(key: string): string {
  if (key >= "0" && key <= "9") return `Digit${key}`;
  if (key >= "a" && key <= "z") return `Key${key.toUpperCase()}`;
  return codeNames[key] ?? "";
}

const usKeysByCode: ReadonlyMap<string, { readonly plain: string; readonly shifted: string }> = new Map([
  ...keyboardLayout.map((row) => [codeOf(row.key), { plain: row.key, shifted: row.shiftedKey }] as const),
  ["Space", { plain: " ", shifted: " " }],
]);

/** Modifier keys and the placeholders input methods send: never a typed key, never a wrong key. */
const modifierKeyValues: ReadonlySet<string> = new Set([
  "Shift",
  "Control",
  "Alt",
  "AltGraph",
  "Meta",
  "OS",
  "Super",
  "Hyper",
  "Fn",
  "Process",
  "Unidentified",
]);

export function isModifierKey(key: string): boolean {
  return modifierKeyValues.has(key);
}

export interface KeyEventLike {
  readonly key: string;
  readonly code: string;
  readonly shiftKey: boolean;
}

/** The event's key value, with a dead key replaced by what its physical key types on a US layout. */
export function keyValueOf(event: KeyEventLike): string {
  if (event.key !== "Dead") return event.key;
  const us = usKeysByCode.get(event.code);
  if (us === undefined) return "Unidentified";
  return event.shiftKey ? us.shifted : us.plain;
}
