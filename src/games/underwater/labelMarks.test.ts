import { describe, expect, it } from "vitest";
import { labelMarks, type LabelMarks } from "./labelMarks";

// Tokens of the words split by key: "\u1010|\u1006|\u1036" is w, q, Shift+h; its clusters are
// "\u1010" and "\u1006\u1036" (a letter with a mark on it).
const WORD = { clusters: ["\u1010", "\u1006\u1036"], tokens: ["\u1010", "\u1006", "\u1036"] };
// Seven tokens in two clusters, one of them a two-code-point token.
const LONG = {
  clusters: ["\u1011\u102D\u1069\u1037", "\u1001\u103B\u102D\u106C"],
  tokens: ["\u1011", "\u102D", "\u1069\u1037", "\u1001", "\u103B", "\u102D", "\u106C"],
};

describe("labelMarks", () => {
  it.each<[string, typeof WORD, number, LabelMarks]>([
    ["nothing typed: the first cluster is next", WORD, 0, { doneEnd: 0, nextEnd: 1 }],
    ["a whole cluster typed shows as typed; the next token's cluster is next", WORD, 1, { doneEnd: 1, nextEnd: 3 }],
    ["a cluster typed in part stays next, not typed", WORD, 2, { doneEnd: 1, nextEnd: 3 }],
    ["every token typed", WORD, 3, { doneEnd: 3, nextEnd: 3 }],
    ["a two-code-point token inside a cluster", LONG, 2, { doneEnd: 0, nextEnd: 4 }],
    ["the first token of the second cluster", LONG, 3, { doneEnd: 4, nextEnd: 8 }],
  ])("%s", (_name, word, progress, marks) => {
    expect(labelMarks(word.clusters, word.tokens, progress)).toEqual(marks);
  });
});
