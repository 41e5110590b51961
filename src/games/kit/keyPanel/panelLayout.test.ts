import { describe, expect, it } from "vitest";
import { gameKeys } from "../gameKeys";
import type { TypedFeedback } from "./gameStatus";
import { capLabel, hintLighting, keyCapLook, panelRows, shiftCapLook } from "./panelLayout";
import { initialGameStatus, sameGameStatus } from "./gameStatus";

/** The key caps (and Shift) a hint lights, as the panel would draw them. */
function litBy(hint: string, feedback?: TypedFeedback) {
  const lighting = hintLighting(hint);
  return {
    keys: gameKeys.filter((key) => keyCapLook(key, lighting, feedback) === "hint"),
    shift: shiftCapLook(lighting) === "hint",
  };
}

describe("panel rows", () => {
  it("lays out the 47 game keys in rows of 15, 15, 15, 14 and 12 units", () => {
    expect(panelRows.map((row) => row.units)).toEqual([15, 15, 15, 14, 12]);
    const keys = panelRows.flatMap((row) => row.caps.flatMap((cap) => (cap.kind === "key" ? [cap.key] : [])));
    expect(keys).toEqual(gameKeys);
    expect(panelRows[3]!.caps.map((cap) => (cap.kind === "key" ? cap.key : cap.kind))).toEqual([
      "special", "z", "x", "c", "v", "b", "n", "m", ",", ".", "/", "special",
    ]);
  });
});

describe("cap labels", () => {
  it.each([
    ["u", false, "\u1000"],
    ["u", true, "\u106A\u1037"],
    ["7", true, "\u101B"],
    ["1", true, "!"],
    ["-", false, "-"],
  ])("key %j, shifted %s, shows %j", (key, shifted, label) => {
    expect(capLabel(key, shifted)).toBe(label);
  });
});

describe("hint lighting", () => {
  it.each([
    ["\u2019 lights ] without Shift", "\u2019", ["]"], false],
    ["/ lights / and both Shift caps", "/", ["/"], true],
    ["? lights / without Shift", "?", ["/"], false],
    ["\u101B (Shift+7) lights 7 and Shift", "\u101B", ["7"], true],
    ["an empty hint lights nothing", "", [], false],
    ["a text no single key types lights nothing", "\u1000\u1001", [], false],
  ])("%s", (_, hint, keys, shift) => {
    expect(litBy(hint)).toEqual({ keys, shift });
  });

  it("lets the last press's flash win over the hint on the same cap", () => {
    const lighting = hintLighting("\u1000");
    expect(keyCapLook("u", lighting, { keyToken: "u", mappedText: "\u1000", matched: true })).toBe("hit");
    expect(keyCapLook("u", lighting, { keyToken: "u", mappedText: "\u1000", matched: false })).toBe("miss");
    expect(keyCapLook("u", lighting, { keyToken: "q", mappedText: "\u1006", matched: false })).toBe("hint");
    // Tokens that name no cap (the space bar, a game's own skip token) flash nothing.
    for (const keyToken of [" ", "esc"]) {
      const press: TypedFeedback = { keyToken, mappedText: keyToken, matched: false };
      expect(gameKeys.filter((key) => keyCapLook(key, lighting, press) === "miss")).toEqual([]);
    }
  });
});

describe("sameGameStatus", () => {
  it("sees an equal rebuilt feedback as no change, and any changed field as a change", () => {
    const feedback = (matched: boolean): TypedFeedback => ({ keyToken: "u", mappedText: "\u1000", matched });
    const base = { ...initialGameStatus, typedFeedback: feedback(true) };
    expect(sameGameStatus(base, { ...base, typedFeedback: feedback(true) })).toBe(true);
    expect(sameGameStatus(base, { ...base, typedFeedback: feedback(false) })).toBe(false);
    expect(sameGameStatus(base, { ...base, typedFeedback: undefined })).toBe(false);
    expect(sameGameStatus(base, { ...base, nextTarget: "\u1000" })).toBe(false);
    expect(sameGameStatus(base, { ...base, nextTargetWord: "" })).toBe(false);
  });
});
