// WebKit's own extended grapheme clusters (Unicode Standard Annex #29) for a
// stacked consonant: the virama U+1039 extends the letter before it, and the
// next letter starts a new cluster.
const segments = [
  ...new Intl.Segmenter(undefined, { granularity: "grapheme" }).segment("\u1012\u1039\u1013"),
].map((s) => s.segment);
return JSON.stringify(segments) === JSON.stringify(["\u1012\u1039", "\u1013"]) ? true : segments;
