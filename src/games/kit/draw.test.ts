import { describe, expect, it } from "vitest";
import { drawAvoiding } from "./draw";

/** A random source that returns the given draws in order and counts them. */
function draws(...values: number[]) {
  let index = 0;
  const random = () => {
    const value = values[index++];
    if (value === undefined) throw new Error("more draws than expected");
    return value;
  };
  return { random, used: () => index };
}

describe("drawAvoiding", () => {
  it("gives nothing from an empty pool and draws nothing", () => {
    const source = draws();
    expect(drawAvoiding([], source.random)).toBeUndefined();
    expect(source.used()).toBe(0);
  });

  it.each([
    ["without a draw by default", {}, 0],
    ["drawn when the game draws even from one", { singleWithoutDraw: false, repeats: () => true, maxRedraws: 20 }, 21],
  ])("takes the only item %s", (_, rule, used) => {
    const source = draws(...Array<number>(21).fill(0.5));
    expect(drawAvoiding(["a"], source.random, rule)).toBe("a");
    expect(source.used()).toBe(used);
  });

  it("uses floor(r × length) and keeps the first draw without a rule", () => {
    const source = draws(0.7);
    expect(drawAvoiding(["a", "b", "c"], source.random)).toBe("c");
  });

  it("draws again while the item repeats", () => {
    const source = draws(0, 0, 0.6);
    expect(drawAvoiding(["a", "b"], source.random, { repeats: (item) => item === "a" })).toBe("b");
    expect(source.used()).toBe(3);
  });

  it("stops after the bound and keeps the last draw", () => {
    const source = draws(...Array<number>(21).fill(0));
    expect(drawAvoiding(["a", "b"], source.random, { repeats: (item) => item === "a", maxRedraws: 20 })).toBe("a");
    expect(source.used()).toBe(21);
  });

  it("cannot hang when every item repeats or the random source is stuck", () => {
    expect(drawAvoiding(["a", "a", "a"], () => 0.5, { repeats: (item) => item === "a" })).toBe("a");
    expect(drawAvoiding(["a", "b"], () => 0, { repeats: (item) => item === "a" })).toBe("a");
  });
});
