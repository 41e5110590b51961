/**
 * The Velmora Keyboard: one constant table of the 47 physical character keys of a US keyboard
 * (number row, then the three letter rows, each left to right) with what each key types.
 *
 * Every other view of the layout (keyMap, reverseLayout, leftHandKeys, the drawn keyboard) is
 * derived from this table in `layoutViews.ts`; nothing else holds a copy of these strings.
 * Outputs are written as \u escapes so that every code point is unambiguous in review.
 */

export type Hand = "left" | "right";

export interface KeyboardRow {
  /** The physical key, as its unshifted US key value (one character). */
  readonly key: string;
  /** The key value a US layout reports for this key with Shift held. */
  readonly shiftedKey: string;
  /** What the key types without Shift (one to five code points). */
  readonly lower: string;
  /** What the key types with Shift (one to five code points). */
  readonly upper: string;
  /** Width of the key cap on the drawn keyboard at scale 1, in pixels. */
  readonly width: number;
  /** The hand that types the key in touch typing; decides which Shift is used with it. */
  readonly hand: Hand;
}

const KEY_CAP_WIDTH = 40;

function row(key: string, shiftedKey: string, lower: string, upper: string, hand: Hand): KeyboardRow {
  return Object.freeze({ key, shiftedKey, lower, upper, width: KEY_CAP_WIDTH, hand });
}

export const keyboardLayout: readonly KeyboardRow[] = Object.freeze([
  // Number row
  row("\u0060", "\u007E", "\u1016\u103B\u102D\u1069\u1037", "\u103D\u1037", "left"), // ` ~
  row("\u0031", "\u0021", "\u1041", "\u0021", "left"), // 1 !
  row("\u0032", "\u0040", "\u1042", "\u1052", "left"), // 2 @
  row("\u0033", "\u0023", "\u1043", "\u0023", "left"), // 3 #
  row("\u0034", "\u0024", "\u1044", "\u0024", "left"), // 4 $
  row("\u0035", "\u0025", "\u1045", "\u0025", "left"), // 5 %
  row("\u0036", "\u005E", "\u1046", "\u005E", "right"), // 6 ^
  row("\u0037", "\u0026", "\u1047", "\u101B", "right"), // 7 &
  row("\u0038", "\u002A", "\u1048", "\u002A", "right"), // 8 *
  row("\u0039", "\u0028", "\u1049", "\u0028", "right"), // 9 (
  row("\u0030", "\u0029", "\u1040", "\u0029", "right"), // 0 )
  row("\u002D", "\u005F", "\u002D", "\u1012\u1039\u1013", "right"), // - _
  row("\u003D", "\u002B", "\u003D", "\u002B", "right"), // = +
  // Top letter row
  row("\u0071", "\u0051", "\u1006", "\u1069", "left"), // q Q
  row("\u0077", "\u0057", "\u1010", "\u106A", "left"), // w W
  row("\u0065", "\u0045", "\u1014", "\u106B", "left"), // e E
  row("\u0072", "\u0052", "\u1019", "\u106C", "left"), // r R
  row("\u0074", "\u0054", "\u1021", "\u106D", "left"), // t T
  row("\u0079", "\u0059", "\u1015", "\u1069\u1037", "right"), // y Y
  row("\u0075", "\u0055", "\u1000", "\u106A\u1037", "right"), // u U
  row("\u0069", "\u0049", "\u1004", "\u106B\u1037", "right"), // i I
  row("\u006F", "\u004F", "\u1065", "\u1067", "right"), // o O
  row("\u0070", "\u0050", "\u1005", "\u1068", "right"), // p P
  row("\u005B", "\u007B", "\u101F", "\u1027", "right"), // [ {
  row("\u005D", "\u007D", "\u2019", "\u2019", "right"), // ] }
  row("\u005C", "\u007C", "\u1014\u102E\u106A", "\u1060\u103D", "right"), // backslash |
  // Home row
  row("\u0061", "\u0041", "\u1066", "\u1061", "left"), // a A
  row("\u0073", "\u0053", "\u103B", "\u103E", "left"), // s S
  row("\u0064", "\u0044", "\u102D", "\u102E", "left"), // d D
  row("\u0066", "\u0046", "\u1060", "\u101D", "left"), // f F
  row("\u0067", "\u0047", "\u102B", "\u103D", "left"), // g G
  row("\u0068", "\u0048", "\u1037", "\u1036", "right"), // h H
  row("\u006A", "\u004A", "\u103C", "\u1032", "right"), // j J
  row("\u006B", "\u004B", "\u102F", "\u1012", "right"), // k K
  row("\u006C", "\u004C", "\u1030", "\u101C\u102E\u106B", "right"), // l L
  row("\u003B", "\u003A", "\u1038", "\u1002", "right"), // ; :
  row("\u0027", "\u0022", "\u201D", "\u201D", "right"), // ' "
  // Bottom letter row
  row("\u007A", "\u005A", "\u1016", "\u1007", "left"), // z Z
  row("\u0078", "\u0058", "\u1011", "\u103E\u1030", "left"), // x X
  row("\u0063", "\u0043", "\u1001", "\u1017\u102F", "left"), // c C
  row("\u0076", "\u0056", "\u101C", "\u101B\u103D\u103E", "left"), // v V
  row("\u0062", "\u0042", "\u1018", "\u101A", "left"), // b B
  row("\u006E", "\u004E", "\u100A", "\u104A", "right"), // n N
  row("\u006D", "\u004D", "\u100E", "\u104B", "right"), // m M
  row("\u002C", "\u003C", "\u002C", "\u003C", "right"), // , <
  row("\u002E", "\u003E", "\u002E", "\u003E", "right"), // . >
  row("\u002F", "\u003F", "\u003F", "\u002F", "right"), // / ? (types "?" unshifted, "/" shifted)
]);
