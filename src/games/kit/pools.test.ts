import { describe, expect, it } from "vitest";
import { candidatesByDiscovery, poolsByLength, unshiftedKeyCandidates, unshiftedKeys } from "./pools";

describe("unshifted key candidates", () => {
  it("has 47 keys and 43 candidates without outputs equal to their key", () => {
    expect(unshiftedKeys).toHaveLength(47);
    expect(unshiftedKeys[0]).toBe("`");
    expect(unshiftedKeyCandidates).toHaveLength(43);
    for (const key of ["-", "=", ",", "."]) expect(unshiftedKeyCandidates).not.toContain(key);
  });
});

describe("candidatesByDiscovery", () => {
  it("keeps the order of first discovery, not the candidates' order", () => {
    const found = candidatesByDiscovery(["x", "y", "z", "w"], ["z", "yx", "zz", "w y"]);
    expect(found).toEqual(["z", "x", "y", "w"]);
  });

  it("tests the candidates of one meaning in their own order, each once", () => {
    expect(candidatesByDiscovery(["b", "a", "ab"], ["ab", "ba"])).toEqual(["b", "a", "ab"]);
  });

  it("finds nothing in no meanings and ignores an empty candidate", () => {
    expect(candidatesByDiscovery(["a", ""], [])).toEqual([]);
    expect(candidatesByDiscovery([""], ["a"])).toEqual([]);
  });
});

describe("poolsByLength", () => {
  const rules = { one: (n: number) => n === 1, upToTwo: (n: number) => n <= 2, three: (n: number) => n === 3 };
  const builtIn = { one: ["B1"], upToTwo: ["B2"], three: ["B3"] };

  it("splits by code points, keeps the found order and falls back level by level", () => {
    expect(poolsByLength(["ကာ", "က", "ခ"], rules, builtIn)).toEqual({
      one: ["က", "ခ"],
      upToTwo: ["ကာ", "က", "ခ"],
      three: ["B3"],
    });
  });
});
