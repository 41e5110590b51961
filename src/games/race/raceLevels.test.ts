import { describe, expect, it } from "vitest";
import { aiRating, penaltyText, raceLevelKeys, raceLevels, timeLimitText } from "./raceLevels";

describe("menu texts", () => {
  it.each([
    ["beginner", "Single characters, slower AI opponent", "75s", "Slow", "None"],
    ["easy", "Short combos, balanced racing", "70s", "Slow", "-1.5%"],
    ["medium", "Complex graphemes, faster AI", "62s", "Medium", "-2.5%"],
    ["hard", "Expert patterns, relentless AI", "55s", "Fast", "-3.5%"],
  ] as const)("%s: %s, %s, AI %s, penalty %s", (key, description, time, ai, penalty) => {
    const level = raceLevels[key];
    expect(level.description).toBe(description);
    expect(timeLimitText(level)).toBe(time);
    expect(aiRating(level)).toBe(ai);
    expect(penaltyText(level)).toBe(penalty);
  });

  it.each([
    [0.49, "Slow"],
    [0.5, "Medium"],
    [0.649, "Medium"],
    [0.65, "Fast"],
  ])("rates a computer car of speed %f %s", (aiSpeed, rating) => {
    expect(aiRating({ ...raceLevels.beginner, aiSpeed })).toBe(rating);
  });

  it("lists the levels in menu order", () => {
    expect(raceLevelKeys.map((key) => raceLevels[key].label)).toEqual(["Beginner", "Easy", "Medium", "Hard"]);
  });
});
