import { describe, expect, it } from "vitest";
import { gameKeyTexts } from "../kit/index";
import { tokenizeWord } from "./tokenize";

describe("tokenizeWord", () => {
  it.each<[string, string, string[]]>([
    [
      "longest output first: Shift+y's two code points stay one token",
      "\u1011\u102D\u1069\u1037\u1001\u103B\u102D\u106C",
      ["\u1011", "\u102D", "\u1069\u1037", "\u1001", "\u103B", "\u102D", "\u106C"],
    ],
    ["the grave key's five code points, then d", "\u1016\u103B\u102D\u1069\u1037\u102D", ["\u1016\u103B\u102D\u1069\u1037", "\u102D"]],
    ["a cut-off long output falls back to single keys", "\u1016\u103B\u102D", ["\u1016", "\u103B", "\u102D"]],
    ["the backslash output beats its three single-key parts", "\u1014\u102E\u106A\u1037", ["\u1014\u102E\u106A", "\u1037"]],
    ["punctuation keys are tokens too", "\u1000?/", ["\u1000", "?", "/"]],
  ])("%s", (_name, text, tokens) => {
    expect(tokenizeWord(text)).toEqual(tokens);
  });

  it("takes every key output as one token", () => {
    for (const output of gameKeyTexts) expect(tokenizeWord(output)).toEqual([output]);
  });

  it.each<[string, string]>([
    ["a space", "\u1000 \u1001"],
    ["a Latin letter", "\u1000a"],
    ["a virama no key types alone", "\u1012\u1039"],
    ["a character of no key at the start", "\u1013\u1000"],
  ])("fails on %s", (_name, text) => {
    expect(tokenizeWord(text)).toBeUndefined();
  });
});
