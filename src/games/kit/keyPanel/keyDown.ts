/**
 * The first look at every key-down of a keyboard-panel game, before any game rule: a held Shift
 * is noted, modifier keys, Tab and key names count for nothing and keep their default action,
 * and anything else becomes a press: the cap it flashes and the text it types.
 */
import { isModifierKey, keyValueOf, mapKey, type KeyEventLike } from "../../../typing/index";
import { keyTokenOf } from "../gameKeys";

export type GameKeyDown =
  /** Shift went down: the panel shows the shifted view; no press, default action kept. */
  | { readonly kind: "shift" }
  /** Not a press; the default action is kept (focus moves with Tab, shortcuts work). */
  | { readonly kind: "ignored" }
  /** A press: the game suppresses the default action and matches `mappedText` against its targets. */
  | { readonly kind: "press"; readonly keyToken: string; readonly mappedText: string };

const SHIFT: GameKeyDown = Object.freeze({ kind: "shift" });
const IGNORED: GameKeyDown = Object.freeze({ kind: "ignored" });

export function gameKeyDown(event: KeyEventLike): GameKeyDown {
  const key = keyValueOf(event);
  if (key === "Shift") return SHIFT;
  if (isModifierKey(key) || key === "Tab") return IGNORED;
  const keyToken = keyTokenOf(key);
  if (keyToken === undefined) return IGNORED;
  // The key value itself goes through the layout, so Shift and Caps Lock count.
  return { kind: "press", keyToken, mappedText: mapKey(key) };
}

/** A key-up that lets go of the held Shift. */
export function releasesShift(event: KeyEventLike): boolean {
  return keyValueOf(event) === "Shift";
}
