import { describe, expect, it } from "vitest";
import { drawnKeyboardRows, KEYBOARD_HEIGHT, KEYBOARD_WIDTH } from "./keyboardGeometry";
import { keyboardLighting, type KeyboardLighting, type KeyboardLightingInput } from "./keyboardLighting";

const dark: KeyboardLighting = { characterKey: undefined, leftShift: false, rightShift: false, space: false };
const lit = (changes: Partial<KeyboardLighting>): KeyboardLighting => ({ ...dark, ...changes });

describe("keyboardLighting", () => {
  it.each<[string, KeyboardLightingInput, KeyboardLighting]>([
    ["an unshifted output lights its key only", { currentKey: "\u1000" }, lit({ characterKey: "u" })],
    ["a shifted left-hand output lights the right Shift", { currentKey: "\u1061" }, lit({ characterKey: "a", rightShift: true })],
    ["a shifted right-hand output lights the left Shift", { currentKey: "\u101B" }, lit({ characterKey: "7", leftShift: true })],
    ["’ is found with Shift", { currentKey: "\u2019" }, lit({ characterKey: "]", leftShift: true })],
    ["? is the unshifted / key", { currentKey: "?" }, lit({ characterKey: "/" })],
    ["/ is the shifted / key", { currentKey: "/" }, lit({ characterKey: "/", leftShift: true })],
    ["a whole multi-code-point output", { currentKey: "\u1069\u1037" }, lit({ characterKey: "y", leftShift: true })],
    ["a unit no key types", { currentKey: "\u1063\u103A" }, dark],
    ["a character no key types", { currentKey: "\u1063" }, dark],
    ["part of an output", { currentKey: "\u1069" + "\u1037".repeat(2) }, dark],
    ["an empty unit", { currentKey: "" }, dark],
    ["a space lights Space only", { currentKey: " " }, lit({ space: true })],
    ["nothing expected", {}, dark],
    ["the left highlight flag", { highlightLeftShift: true }, lit({ leftShift: true })],
    ["the right highlight flag", { highlightRightShift: true }, lit({ rightShift: true })],
    [
      "a flag adds to the unit's own Shift",
      { currentKey: "\u1061", highlightLeftShift: true },
      lit({ characterKey: "a", leftShift: true, rightShift: true }),
    ],
    [
      "compositeExpected takes the place of currentKey",
      { compositeExpected: "\u103D\u1037", currentKey: "\u1000" },
      lit({ characterKey: "`", rightShift: true }),
    ],
    [
      "compositeExpected with no currentKey",
      { compositeExpected: "\u103D\u1037" },
      lit({ characterKey: "`", rightShift: true }),
    ],
    [
      "Space still follows currentKey under compositeExpected",
      { compositeExpected: "\u103D\u1037", currentKey: " " },
      lit({ characterKey: "`", rightShift: true, space: true }),
    ],
    [
      "compositeExpected that no key types lights no character key",
      { compositeExpected: "\u1063\u103A", currentKey: "\u1063" },
      dark,
    ],
  ])("%s", (_name, input, lighting) => {
    expect(keyboardLighting(input)).toEqual(lighting);
  });
});

describe("drawn keyboard", () => {
  const rowWidth = (index: number): number =>
    drawnKeyboardRows[index]!.reduce((sum, cap) => sum + (cap.kind === "character" ? cap.row.width : cap.width) + 4, 0);

  it("draws five rows of 14, 14, 13, 12 and 7 caps", () => {
    expect(drawnKeyboardRows.map((caps) => caps.length)).toEqual([14, 14, 13, 12, 7]);
  });

  it("draws every layout key once, in table order", () => {
    const keys = drawnKeyboardRows.flat().flatMap((cap) => (cap.kind === "character" ? [cap.row.key] : []));
    expect(keys.join("")).toBe("`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./");
  });

  it("fits every row, with cap margins, panel padding and border, inside the base width", () => {
    for (let index = 0; index < 5; index += 1) expect(rowWidth(index) + 2 * 16 + 2).toBeLessThanOrEqual(KEYBOARD_WIDTH);
    expect(5 * 48 + 4 * 2 + 2 * 16 + 2).toBeLessThanOrEqual(KEYBOARD_HEIGHT);
  });
});
