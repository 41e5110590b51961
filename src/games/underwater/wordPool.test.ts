import { describe, expect, it } from "vitest";
import type { DictionaryState } from "../../typing/views";
import { buildWordPool, wordPoolLoad, type WordEntry } from "./wordPool";

// Fixture meanings are strings of single-key outputs, not words: "u" types U+1000, "d" U+102D,
// "c" U+1001, Shift+y U+1069 U+1037.
const K = "\u1000";
const I = "\u102D";
const C = "\u1001";
const QH = "\u1069\u1037";
const repeat = (token: string, count: number): string => token.repeat(count);

const records: unknown[] = [
  { meaning: K + I },
  { meaning: `  ${K + I}\n` }, // the same text once trimmed
  { meaning: K }, // one token
  { meaning: repeat(C, 9) },
  { meaning: repeat(C, 10) },
  { meaning: C + QH }, // two tokens, three code points
  { meaning: `${K} ${I}` }, // a space no key types
  { meaning: "" },
  { word: "no meaning" },
  { meaning: 7 },
  null,
];

describe("buildWordPool", () => {
  it("keeps each typable meaning of 2 to 9 tokens once, in file order", () => {
    expect(buildWordPool(records)).toEqual<WordEntry[]>([
      { word: K + I, tokens: [K, I] },
      { word: repeat(C, 9), tokens: Array<string>(9).fill(C) },
      { word: C + QH, tokens: [C, QH] },
    ]);
  });

  it("is empty for no records", () => {
    expect(buildWordPool([])).toEqual([]);
  });
});

describe("wordPoolLoad", () => {
  const ready = (records: unknown[]): DictionaryState => ({ status: "ready", records });
  const failed = (failure: DictionaryState["failure"]): DictionaryState => ({ status: "failed", records: [], failure });

  it.each<[string, DictionaryState, boolean, string | undefined]>([
    ["while the request is under way", { status: "loading", records: [] }, true, undefined],
    ["an unsuccessful response names its status", failed({ status: 404 }), false, "Failed to load words (404)"],
    ["a failure with a message shows it", failed({ message: "Unexpected token" }), false, "Unexpected token"],
    ["a failure without a message", failed({}), false, "Failed to load words"],
    ["a failure with no details at all", { status: "failed", records: [] }, false, "Failed to load words"],
    ["a list with no typable word", ready([{ meaning: K }, { meaning: "a b" }]), false, "No typable Velmora words found in dictionary data."],
    ["an empty list", ready([]), false, "No typable Velmora words found in dictionary data."],
    ["a list with words", ready(records), false, undefined],
  ])("%s", (_name, dictionary, loading, message) => {
    const load = wordPoolLoad(dictionary);
    expect(load.loading).toBe(loading);
    expect(load.message).toBe(message);
    expect(load.pool.length).toBe(message === undefined && !loading ? 3 : 0);
  });
});
