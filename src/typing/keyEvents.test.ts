import { describe, expect, it } from "vitest";
import { isModifierKey, keyValueOf } from "./keyEvents";

describe("keyValueOf", () => {
  it.each([
    ["plain letter", { key: "u", code: "KeyU", shiftKey: false }, "u"],
    ["dead grave", { key: "Dead", code: "Backquote", shiftKey: false }, "`"],
    ["dead tilde", { key: "Dead", code: "Backquote", shiftKey: true }, "~"],
    ["dead apostrophe", { key: "Dead", code: "Quote", shiftKey: false }, "'"],
    ["dead double quote", { key: "Dead", code: "Quote", shiftKey: true }, '"'],
    ["dead circumflex", { key: "Dead", code: "Digit6", shiftKey: true }, "^"],
    ["dead key of no known position", { key: "Dead", code: "IntlBackslash", shiftKey: false }, "Unidentified"],
    ["Karen from a system layout", { key: "\u1000", code: "KeyU", shiftKey: false }, "\u1000"],
    ["named key", { key: "Enter", code: "Enter", shiftKey: false }, "Enter"],
  ])("%s", (_, event, value) => {
    expect(keyValueOf(event)).toBe(value);
  });
});

describe("isModifierKey", () => {
  it.each([
    ["AltGraph", true],
    ["Process", true],
    ["Unidentified", true],
    ["Shift", true],
    ["Control", true],
    ["Tab", false],
    ["Enter", false],
    ["a", false],
  ])("%s: %s", (key, modifier) => {
    expect(isModifierKey(key)).toBe(modifier);
  });
});
