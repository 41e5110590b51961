import { describe, expect, it } from "vitest";
import {
  createGraphemeHelpers,
  platformSegmenter,
  removeLastGrapheme,
  splitGraphemes,
  transliterate,
  type GraphemeSegmenter,
} from "./graphemes";
import { keyMap } from "./layoutViews";

const fallback = createGraphemeHelpers(undefined);
const hex = (graphemes: string[]): string[][] =>
  graphemes.map((g) => [...g].map((c) => c.codePointAt(0)!.toString(16).toUpperCase()));

// Text, clusters of the platform segmenter (with the virama correction), clusters of the fallback rule.
const splits: [string, string, string[][], string[][]][] = [
  ["consonant + vowel sign", "\u1000\u102D", [["1000", "102D"]], [["1000", "102D"]]],
  ["consonant + tone mark", "\u1000\u1069", [["1000"], ["1069"]], [["1000", "1069"]]],
  [
    "the grave-accent key's output",
    "\u1016\u103B\u102D\u1069\u1037",
    [["1016", "103B", "102D"], ["1069", "1037"]],
    [["1016", "103B", "102D", "1069", "1037"]],
  ],
  ["a virama conjunct", "\u1012\u1039\u1013", [["1012", "1039"], ["1013"]], [["1012", "1039"], ["1013"]]],
  [
    "consonant, medial, tone mark, asat",
    "\u1000\u103E\u1063\u103A",
    [["1000", "103E"], ["1063", "103A"]],
    [["1000", "103E", "1063", "103A"]],
  ],
  ["a mark first", "\u102D\u1000", [["102D"], ["1000"]], [["1000"]]],
  ["empty text", "", [], []],
  ["spaces and Latin", "a b", [["61"], ["20"], ["62"]], [["61"], ["20"], ["62"]]],
  [
    "a conjunct with a vowel sign, then a second conjunct",
    "\u1012\u1039\u1013\u102D\u1000\u1039\u1000",
    [["1012", "1039"], ["1013", "102D"], ["1000", "1039"], ["1000"]],
    [["1012", "1039"], ["1013", "102D"], ["1000", "1039"], ["1000"]],
  ],
  [
    "kinzi: NGA, asat, virama, then a consonant",
    "\u1004\u103A\u1039\u1000",
    [["1004", "103A", "1039"], ["1000"]],
    [["1004", "103A", "1039"], ["1000"]],
  ],
];

describe("splitGraphemes", () => {
  it.each(splits)("%s, with the platform segmenter", (_name, text, clusters) => {
    expect(hex(splitGraphemes(text))).toEqual(clusters);
  });

  it.each(splits)("%s, under the fallback rule", (_name, text, _clusters, fallbackClusters) => {
    expect(hex(fallback.splitGraphemes(text))).toEqual(fallbackClusters);
  });

  it("takes the fallback rule where the engine has no Intl.Segmenter", () => {
    const original = Object.getOwnPropertyDescriptor(Intl, "Segmenter")!;
    Object.defineProperty(Intl, "Segmenter", { value: undefined, configurable: true, writable: true });
    try {
      expect(platformSegmenter()).toBeUndefined();
      const helpers = createGraphemeHelpers(platformSegmenter());
      expect(hex(helpers.splitGraphemes("\u102D\u1000\u1069"))).toEqual([["1000", "1069"]]);
      expect(helpers.removeLastGrapheme("\u1000\u1016\u103B\u102D\u1069\u1037")).toBe("\u1000");
    } finally {
      Object.defineProperty(Intl, "Segmenter", original);
    }
    expect(platformSegmenter()).toBeDefined();
  });

  it("gives the text back when joined", () => {
    const text = "\u1016\u103B\u102D\u1069\u1037 \u1012\u1039\u1013\u1000\u103E\u1063\u103A \uD83D\uDC4D\u200D abc";
    expect(splitGraphemes(text).join("")).toBe(text);
  });

  it.each([
    ["a virama before a mark stays in its cluster", "\u1000\u1039\u102D", [["1000", "1039", "102D"]]],
    [
      "a consonant after virama and mark starts a cluster",
      "\u1012\u1039\u109D\u1012",
      [["1012", "1039", "109D"], ["1012"]],
    ],
    ["a Devanagari conjunct", "\u0915\u094D\u0937", [["915", "94D"], ["937"]]],
    ["a Devanagari conjunct with ZWJ", "\u0915\u094D\u200D\u0937", [["915", "94D", "200D"], ["937"]]],
    ["Thai SARA AM after a tone mark stays joined", "\u0E01\u0E48\u0E33", [["E01", "E48", "E33"]]],
    ["an emoji ZWJ sequence stays whole", "\uD83D\uDC69\u200D\uD83D\uDCBB", [["1F469", "200D", "1F4BB"]]],
  ])("%s", (_name, text, clusters) => {
    expect(hex(splitGraphemes(text))).toEqual(clusters);
  });
});

describe("removeLastGrapheme", () => {
  it.each([
    ["\u1000\u102D", ""],
    ["\u1000\u1069", "\u1000"],
    ["", ""],
    ["\u1016\u103B\u102D\u1069\u1037", "\u1016\u103B\u102D"],
    ["\u1012\u1039\u1013", "\u1012\u1039"],
    ["\u1000\u103E\u1063\u103A", "\u1000\u103E"],
    ["ab ", "ab"],
  ])("of %j is %j", (text, rest) => {
    expect(removeLastGrapheme(text)).toBe(rest);
  });

  it("drops exactly the last of splitGraphemes for every prefix of a mixed text", () => {
    const text =
      "\u1016\u103B\u102D\u1069\u1037 \u1012\u1039\u1013\u102D\u1004\u103A\u1039\u1000\u102F\u1000\u103E\u1063\u103A" +
      "\u102D\u1000 a\u0301 \uD83C\uDDF2\uD83C\uDDF2\uD83C\uDDF2 \uD83D\uDC69\u200D\uD83D\uDCBB\r\n\u1000\u1039";
    for (let end = 0; end <= text.length; end += 1) {
      const prefix = text.slice(0, end);
      expect(removeLastGrapheme(prefix)).toBe(splitGraphemes(prefix).slice(0, -1).join(""));
    }
  });

  it.each([
    ["\u1000\u1069", ""],
    ["\u102D\u1000", ""],
    ["\u102D", ""],
    ["\u1000\u103E\u1063\u103A\u1000", "\u1000\u103E\u1063\u103A"],
  ])("under the fallback rule, of %j is %j", (text, rest) => {
    expect(fallback.removeLastGrapheme(text)).toBe(rest);
  });
});

describe("transliterate with keyMap", () => {
  it.each([
    ["ukf", "\u1000\u102F\u1060"],
    ["A", "\u1061"],
    ["\u1061", "\u1061"],
    ["7", "\u1047"],
    ["", ""],
    ["u u", "\u1000 \u1000"],
    ["`", "\u1016\u103B\u102D\u1069\u1037"],
    // A Latin letter with a combining mark is one grapheme with no entry.
    ["u\u0301", "u\u0301"],
    // Capital letters of keys without a shifted entry of their own are found in lower case.
    ["\u1000\u102D", "\u1000\u102D"],
  ])("%j becomes %j", (text, result) => {
    expect(transliterate(text, keyMap)).toBe(result);
  });

  it("falls back to the lower-case form of a grapheme", () => {
    const table = new Map([["\u00E9", "e-acute"]]);
    expect(transliterate("\u00C9x", table)).toBe("e-acutex");
  });

  it("drops a leading mark under the fallback rule", () => {
    expect(fallback.transliterate("\u102Du", keyMap)).toBe("\u1000");
  });
});

describe("long texts", () => {
  // Everything that joins across a would-be cut: Karen marks and a virama conjunct, an emoji ZWJ
  // sequence before a pictographic punctuation mark, Hangul jamo, Thai SARA AM, an Arabic prepended
  // number sign, halfwidth voicing marks, a flag, CR LF, Latin with a combining mark.
  const tricky =
    "\u1000\u102D\u1069\u1012\u1039\u1013 " +
    "\u{1F469}\u200D\u203C\u2049 " +
    "\u1100\u1161\u11A8\uAC00\u11A8 " +
    "\u0E01\u0E33\u0E33 " +
    "\u0600\u0661\u0662 " +
    "\uFF76\uFF9E\uFF9F " +
    "\u{1F1E9}\u{1F1EA}\r\n" +
    "e\u0301a,.1";

  it("gives the same graphemes whether the segmenter sees the text whole or in small pieces", () => {
    const segmenter = platformSegmenter()!;
    const whole = createGraphemeHelpers(segmenter, Infinity);
    const text = tricky.repeat(3);
    for (const pieceLength of [1, 2, 3, 7]) {
      expect(createGraphemeHelpers(segmenter, pieceLength).splitGraphemes(text), `pieces of ${pieceLength}`).toEqual(
        whole.splitGraphemes(text),
      );
    }
  });

  it("counts the graphemes of every text in a run of edits as splitting it does", () => {
    const segmenter = platformSegmenter()!;
    const helpers = createGraphemeHelpers(segmenter, 3);
    const base = tricky.repeat(2);
    const texts = [
      base,
      base + "\u1000", // typed at the end
      base + "\u1000\u102D", // a mark joins the last grapheme
      base,
      base.slice(0, 40) + "x" + base.slice(40), // an edit in the middle
      "\u102D" + base, // at the start
      "",
      base,
    ];
    for (const [i, text] of texts.entries()) {
      expect(helpers.countGraphemes(text), `text ${i}`).toBe(helpers.splitGraphemes(text).length);
    }
  });

  it("segments only the end of a long text again when a character is typed there", () => {
    const platform = platformSegmenter()!;
    let handed = 0;
    const counting: GraphemeSegmenter = {
      segment(text) {
        handed += text.length;
        return platform.segment(text);
      },
    };
    const helpers = createGraphemeHelpers(counting);
    const text = "\u1000\u102D\u1015\u103B\u102F\u1021 ".repeat(50_000 / 7);
    helpers.countGraphemes(text);
    handed = 0;
    expect(helpers.countGraphemes(text + "\u1000")).toBe(helpers.countGraphemes(text) + 1);
    expect(handed).toBeLessThan(600);
  });

  it("hands the segmenter a long text in short pieces, so the work grows with its length only", () => {
    const platform = platformSegmenter()!;
    const handed: number[] = [];
    const counting: GraphemeSegmenter = {
      segment(text) {
        handed.push(text.length);
        return platform.segment(text);
      },
    };
    // 50,000 code units of Karen syllables without a space, as a long paste gives.
    const text = "\u1000\u102D\u1015\u103B\u102F\u1021".repeat(50_000 / 6);
    const graphemes = createGraphemeHelpers(counting).splitGraphemes(text);
    expect(graphemes.join("")).toBe(text);
    expect(handed.reduce((a, b) => a + b, 0)).toBe(text.length);
    expect(Math.max(...handed)).toBeLessThan(300);
  });
});
