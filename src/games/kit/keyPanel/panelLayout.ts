/**
 * The drawn keyboard of the keyboard-panel games as data: five rows of caps on a grid of units,
 * the label each cap shows in the plain and the shifted view, and how each cap looks given the
 * hinted text and the last press. Pure, so the rules are tested without a page.
 */
import { mapKey } from "../../../typing/index";
import { gameKeys, reverseKeyMap, shiftedKey } from "../gameKeys";
import type { TypedFeedback } from "./gameStatus";

export type SpecialKeyId = "back" | "tab" | "caps" | "enter" | "shiftLeft" | "shiftRight";

export type PanelCap =
  /** One of the 47 game keys, named by its unshifted key value. */
  | { readonly kind: "key"; readonly key: string; readonly units: 1 }
  | { readonly kind: "special"; readonly id: SpecialKeyId; readonly label: string; readonly units: 2 }
  /** The bottom row is decoration: two blank caps around the space bar. */
  | { readonly kind: "blank"; readonly id: string; readonly units: number }
  | { readonly kind: "space"; readonly units: number };

export interface PanelRow {
  /** Grid columns of the row: the units of its caps. */
  readonly units: number;
  readonly caps: readonly PanelCap[];
}

const special = (id: SpecialKeyId, label: string): PanelCap => ({ kind: "special", id, label, units: 2 });
const keys = (from: string, to: string): PanelCap[] =>
  gameKeys.slice(gameKeys.indexOf(from), gameKeys.indexOf(to) + 1).map((key) => ({ kind: "key", key, units: 1 }));

function row(caps: readonly PanelCap[]): PanelRow {
  return { units: caps.reduce((sum, cap) => sum + cap.units, 0), caps };
}

/** Rows of 15, 15, 15, 14 and 12 units. */
export const panelRows: readonly PanelRow[] = [
  row([...keys("`", "="), special("back", "\u232B")]),
  row([special("tab", "Tab"), ...keys("q", "\\")]),
  row([special("caps", "Caps"), ...keys("a", "'"), special("enter", "\u21B5")]),
  row([special("shiftLeft", "\u21E7"), ...keys("z", "/"), special("shiftRight", "\u21E7")]),
  row([
    { kind: "blank", id: "left", units: 3 },
    { kind: "space", units: 6 },
    { kind: "blank", id: "right", units: 3 },
  ]),
];

/** What a game key's cap shows: its output in the current view. */
export function capLabel(key: string, shifted: boolean): string {
  if (!shifted) return mapKey(key);
  const shiftedValue = shiftedKey(key);
  return shiftedValue === undefined ? mapKey(key) : mapKey(shiftedValue);
}

export type CapLook = "normal" | "hint" | "hit" | "miss";

/** Which caps the hint lights: the key that types it, and both Shift caps when it needs Shift. */
export interface HintLighting {
  readonly key: string | undefined;
  readonly shift: boolean;
}

const UNLIT: HintLighting = Object.freeze({ key: undefined, shift: false });

/** An empty hint, or one no single key types, lights nothing. */
export function hintLighting(hint: string): HintLighting {
  const entry = reverseKeyMap.get(hint);
  return entry === undefined ? UNLIT : entry;
}

/** The look of a game key's cap: the flash of the last press wins over the hint. */
export function keyCapLook(key: string, lighting: HintLighting, feedback: TypedFeedback | undefined): CapLook {
  if (feedback !== undefined && feedback.keyToken === key) return feedback.matched ? "hit" : "miss";
  return lighting.key === key ? "hint" : "normal";
}

/** The look of a Shift cap: lit when the hinted text needs Shift; presses never flash it. */
export function shiftCapLook(lighting: HintLighting): CapLook {
  return lighting.shift ? "hint" : "normal";
}
