import { describe, expect, it } from "vitest";
import { builtInExercises } from "../../src/games/normal/builtInExercises";
import { initialPanelState, keyDown } from "../../src/games/normal/exercisePanel";
import { keyStrokesFor } from "./keyStrokes";

describe("key strokes for a text", () => {
  it.each([
    ...builtInExercises.map((text, i) => [`built-in text ${i + 1}`, text] as const),
    ["RA + medial HA", "\u1000\u101B\u103E \u1061"] as const,
  ])(
    "type %s to its end without an error",
    (_, text) => {
      let state = initialPanelState;
      let completions = 0;
      for (const { key } of keyStrokesFor(text)) {
        const update = keyDown(state, key, text, 0);
        state = update.state;
        if (update.completed) completions += 1;
      }
      expect(state.typedText).toBe(text);
      expect(state.stats.errors).toBe(0);
      expect(completions).toBe(1);
    },
  );

  it("uses US keys where one types the character, and input-method values elsewhere", () => {
    expect(keyStrokesFor("\u1000\u1061 \u1062\u1065\u103A")).toEqual([
      { key: "u", onKeyboard: true },
      { key: "A", onKeyboard: true },
      { key: " ", onKeyboard: true },
      { key: "\u1062", onKeyboard: false },
      { key: "o", onKeyboard: true },
      { key: "\u103A", onKeyboard: false },
    ]);
  });
});
