import { describe, expect, it } from "vitest";
import { drawExercise } from "./drawExercise";

function sequence(...values: number[]): () => number {
  let i = 0;
  return () => {
    const value = values[i];
    i += 1;
    if (value === undefined) throw new Error("random sequence exhausted");
    return value;
  };
}

describe("drawExercise", () => {
  const pool = ["a", "b", "c", "d"];

  it("takes index floor(r * length)", () => {
    expect(drawExercise(pool, undefined, sequence(0.74))).toBe("c");
    expect(drawExercise(pool, undefined, sequence(0.9999))).toBe("d");
  });

  it("draws again while it picks the previous text", () => {
    expect(drawExercise(pool, "a", sequence(0, 0.1, 0.5))).toBe("c");
  });

  it("lets the first pick stand without a previous text", () => {
    expect(drawExercise(["a", "b"], undefined, sequence(0))).toBe("a");
  });

  it("gives the only text of a pool of one, even after itself", () => {
    expect(drawExercise(["a"], "a", sequence())).toBe("a");
  });

  it.each([
    ["a random source stuck on the previous text", ["a", "b"], () => 0],
    ["a pool whose every text is the previous one", ["a", "a", "a"], Math.random],
  ])("returns with %s, giving the previous text again", (_name, texts, random) => {
    expect(drawExercise(texts, "a", random)).toBe("a");
  });

  it("never repeats the previous text over many draws from a pool of two", () => {
    let previous = "a";
    for (let i = 0; i < 200; i += 1) {
      const next = drawExercise(["a", "b"], previous, Math.random);
      expect(next).not.toBe(previous);
      previous = next;
    }
  });
});
