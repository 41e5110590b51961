import { describe, expect, it } from "vitest";
import { gameKeyDown, releasesShift } from "./keyDown";
import { holdShift, releaseShift, shiftReleased, showsShifted, toggleLatch, type ShiftState } from "./shiftState";

const keyDown = (key: string, code = "", shiftKey = false) => gameKeyDown({ key, code, shiftKey });

describe("gameKeyDown", () => {
  it.each([
    ["Shift+7 flashes the 7 cap and types the output of &", "&", "7", "\u101B"],
    ["Caps Lock q flashes the q cap and types the shifted q output", "Q", "q", "\u1069"],
    ["an unshifted letter", "u", "u", "\u1000"],
    ["the space bar", " ", " ", " "],
    ["a character from a Karen input method", "\u1000", "\u1000", "\u1000"],
  ])("%s", (_, key, keyToken, mappedText) => {
    expect(keyDown(key)).toEqual({ kind: "press", keyToken, mappedText });
  });

  it("reads a dead key from its physical key", () => {
    expect(keyDown("Dead", "Backquote", true)).toEqual({ kind: "press", keyToken: "`", mappedText: "\u103D\u1037" });
  });

  it("notes a held Shift without a press", () => {
    expect(keyDown("Shift")).toEqual({ kind: "shift" });
  });

  const ignored = ["Control", "Alt", "Meta", "AltGraph", "Process", "Tab", "Escape", "Enter", "Backspace", "ArrowLeft", "CapsLock"];
  it.each(ignored)("%s is no press and keeps its default action", (key) => {
    expect(keyDown(key)).toEqual({ kind: "ignored" });
  });

  it("releases Shift on its key-up only", () => {
    expect(releasesShift({ key: "Shift", code: "ShiftLeft", shiftKey: false })).toBe(true);
    expect(releasesShift({ key: "a", code: "KeyA", shiftKey: true })).toBe(false);
  });
});

describe("Shift state", () => {
  const apply = (steps: readonly ((shift: ShiftState) => ShiftState)[]) =>
    steps.reduce((shift, step) => step(shift), shiftReleased);

  it.each([
    ["nothing", [], false],
    ["held", [holdShift], true],
    ["held, then released", [holdShift, releaseShift], false],
    ["latched", [toggleLatch], true],
    ["latched twice", [toggleLatch, toggleLatch], false],
    ["latched, held and released: the latch keeps the view", [toggleLatch, holdShift, releaseShift], true],
    ["held while the latch is toggled off: the held key keeps the view", [toggleLatch, holdShift, toggleLatch], true],
    ["held, then latched and released", [holdShift, toggleLatch, releaseShift], true],
  ] as const)("%s: shifted view %s", (_, steps, shifted) => {
    expect(showsShifted(apply(steps))).toBe(shifted);
  });
});
