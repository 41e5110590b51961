import { describe, expect, it } from "vitest";
import { mapKey } from "../../typing/layoutViews";
import { gameKeyTexts, keyTokenOf, reverseKeyMap, shiftedKey } from "./gameKeys";

describe("reverseKeyMap", () => {
  it("holds 77 texts, in the order of the candidates", () => {
    expect(reverseKeyMap.size).toBe(77);
    expect(gameKeyTexts).toEqual([...reverseKeyMap.keys()]);
  });

  it.each([
    ["\u2019", "]", false],
    ["\u201D", "'", false],
    ["?", "/", false],
    ["/", "/", true],
  ])("resolves %s to %s (shift %s): the first producer wins", (text, key, shift) => {
    expect(reverseKeyMap.get(text)).toEqual({ key, shift });
  });

  it("leaves out outputs equal to their key", () => {
    for (const key of ["-", "=", ",", ".", "!", "+", "<", ">"]) expect(mapKey(key)).toBe(key);
    for (const text of ["-", "=", ",", ".", "!", "+", "<", ">"]) expect(reverseKeyMap.has(text)).toBe(false);
  });
});

describe("keyTokenOf and shiftedKey", () => {
  it.each([
    ["&", "7"],
    ["~", "`"],
    ["Q", "q"],
    ["q", "q"],
    ['"', "'"],
    [" ", " "],
    ["က", "က"],
    ["Enter", undefined],
    ["ArrowLeft", undefined],
    ["", undefined],
  ])("key value %j flashes %j", (value, token) => {
    expect(keyTokenOf(value)).toBe(token);
  });

  it.each([
    ["7", "&"],
    ["q", "Q"],
    ["/", "?"],
    ["Enter", undefined],
  ])("shiftedKey(%j) is %j", (key, shifted) => {
    expect(shiftedKey(key)).toBe(shifted);
  });

  it("maps Shift+7 to the output of & and Caps Lock Q to the q cap's shifted output", () => {
    expect(mapKey("&")).toBe("\u101B");
    expect(mapKey("Q")).toBe("\u1069");
  });
});
