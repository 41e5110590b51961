import { describe, expect, it } from "vitest";
import { applyCompositeInput, expectedUnitSource, nextExpectedUnit } from "./expectedUnit";

describe("nextExpectedUnit", () => {
  it.each([
    ["tone mark + asat joins", "\u1000\u103E\u1063\u103A", "\u1000\u103E", "\u1063\u103A"],
    ["the asat alone after its first half", "\u1000\u103E\u1063\u103A", "\u1000\u103E\u1063", "\u103A"],
    ["RA + medial HA is SHA", "\u101B\u103E", "", "\u1061"],
    ["SHA itself", "\u1061", "", "\u1061"],
    ["medial HA after a typed RA", "\u101B\u103E", "\u101B", "\u103E"],
    ["U+1062 + asat joins", "\u1062\u103A", "", "\u1062\u103A"],
    ["U+1065 + asat joins", "\u1000\u1065\u103A", "\u1000", "\u1065\u103A"],
    ["U+1063 at the end stays alone", "\u1000\u1063", "\u1000", "\u1063"],
    ["U+1063 before anything but asat stays alone", "\u1063\u1037", "", "\u1063"],
    ["only medial HA joins RA", "\u101B\u103A", "", "\u101B"],
    ["RA at the end stays RA", "\u101B", "", "\u101B"],
    ["an ordinary code point", "\u1000\u102D", "\u1000", "\u102D"],
    ["a space", "\u1000 \u1000", "\u1000", " "],
    ["only the typed length counts", "\u1000\u1063\u103A", "x", "\u1063\u103A"],
    ["typed as long as the target", "\u1000", "\u1000", undefined],
    ["typed longer than the target", "\u1000", "\u1000\u1000", undefined],
    ["empty target", "", "", undefined],
  ])("%s", (_name, target, typed, unit) => {
    expect(nextExpectedUnit(target, typed)).toBe(unit);
  });
});

describe("applyCompositeInput", () => {
  it.each([
    [
      "RA where SHA is expected types RA + medial HA, aligned as SHA",
      "\u1061", "\u101B", "\u1000", "\u1000\u1061",
      { newInput: "\u1000\u101B\u103E", newMappedInput: "\u1000\u1061", handled: true },
    ],
    [
      "RA where SHA is expected ignores the target",
      "\u1061", "\u101B", "", "",
      { newInput: "\u101B\u103E", newMappedInput: "\u1061", handled: true },
    ],
    [
      "U+1063 where U+1063 + asat is expected",
      "\u1063\u103A", "\u1063", "\u1000", "\u1000\u1063\u103A",
      { newInput: "\u1000\u1063", newMappedInput: "\u1000\u1063\u103A", handled: true },
    ],
    [
      "U+1062 where U+1062 + asat is expected",
      "\u1062\u103A", "\u1062", "", "\u1062\u103A",
      { newInput: "\u1062", newMappedInput: "\u1062\u103A", handled: true },
    ],
    [
      "U+1065 (key o) where U+1065 + asat is expected",
      "\u1065\u103A", "\u1065", "\u1000", "\u1000\u1065\u103A\u1000",
      { newInput: "\u1000\u1065", newMappedInput: "\u1000\u1065\u103A", handled: true },
    ],
    [
      "U+1065 + asat expected but the target has no asat after it",
      "\u1065\u103A", "\u1065", "\u1000", "\u1000\u1065\u1037",
      { newInput: "\u1000", newMappedInput: "\u1000", handled: false },
    ],
    [
      "SHA pressed as SHA is left to the caller",
      "\u1061", "\u1061", "\u1000", "\u1000\u1061",
      { newInput: "\u1000", newMappedInput: "\u1000", handled: false },
    ],
    [
      "the wrong first half",
      "\u1063\u103A", "\u1062", "", "\u1063\u103A",
      { newInput: "", newMappedInput: "", handled: false },
    ],
    [
      "an ordinary expected unit",
      "\u1000", "\u1000", "", "\u1000",
      { newInput: "", newMappedInput: "", handled: false },
    ],
    [
      "an ordinary expected unit, another key",
      "\u1000", "\u101B", "\u1000", "\u1000\u1000",
      { newInput: "\u1000", newMappedInput: "\u1000", handled: false },
    ],
    [
      "nothing expected",
      undefined, "\u1063", "\u1000", "\u1000",
      { newInput: "\u1000", newMappedInput: "\u1000", handled: false },
    ],
  ])("%s", (_name, expected, pressed, typed, target, result) => {
    expect(applyCompositeInput(expected, pressed, typed, target)).toEqual(result);
  });

  it("keeps the typed text aligned with the target through a whole word", () => {
    const target = "\u1000\u103E\u1063\u103A\u1061";
    let typed = "\u1000\u103E";
    for (const pressed of ["\u1063", "\u101B"]) {
      const result = applyCompositeInput(nextExpectedUnit(target, typed), pressed, typed, target);
      expect(result.handled).toBe(true);
      typed = result.newMappedInput;
    }
    expect(typed).toBe(target);
  });
});

describe("expectedUnitSource", () => {
  it.each([
    ["\u101B\u103E", "", "\u101B\u103E"],
    ["\u1061", "", "\u1061"],
    ["\u1000\u1063\u103A", "\u1000", "\u1063\u103A"],
    ["\u1000\u1063\u103A", "\u1000\u1063", "\u103A"],
    ["\u1000", "", "\u1000"],
    ["\u1000", "\u1000", undefined],
  ])("in %j after %j is %j", (target, typed, source) => {
    expect(expectedUnitSource(target, typed)).toBe(source);
  });
});
