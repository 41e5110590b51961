/**
 * Grapheme helpers: Backspace removes a whole user-perceived character, and the normal game's
 * text box transliterates Latin input grapheme by grapheme.
 *
 * Segmentation choice: the platform's `Intl.Segmenter` (extended grapheme clusters, no locale
 * tailoring) with one correction, so that every engine we run in cuts text the same way. Newer
 * Unicode data (15.1 and later: the conjunct rule GB9c, which from 16.0 also covers the Myanmar
 * virama U+1039) joins consonant + virama (+ marks) + consonant into one cluster, so Node and
 * Chromium keep "ဒ္ဓ" whole; the web view's older ICU 72 breaks before the second consonant. We keep
 * the older, engine-independent cut: inside a platform cluster, a break goes before every letter
 * that directly follows a mark, ZWNJ or ZWJ. Older data never joins a letter there (apart from the
 * four letters that are themselves combining: U+0E33, U+0EB3, U+FF9E, U+FF9F), so the correction
 * changes nothing in an engine without the conjunct rule. Everything else is the platform's own.
 *
 * Without any segmenter the fallback rule applies: a non-mark code point followed by all the
 * marks (Mn, Mc, Me) after it; marks at the very start of the text belong to no grapheme.
 */

export type Grapheme = string;

/** The part of `Intl.Segmenter` the helpers use; tests inject their own or none. */
export interface GraphemeSegmenter {
  segment(text: string): GraphemeSegments;
}

export interface GraphemeSegments extends Iterable<{ readonly segment: string }> {
  containing(index: number): { readonly segment: string } | undefined;
}

export interface GraphemeHelpers {
  splitGraphemes(text: string): Grapheme[];
  /**
   * How many graphemes `text` has. Counting a text that shares a long start with the one counted
   * before only segments what follows the shared start, so a growing text costs little per key.
   */
  countGraphemes(text: string): number;
  removeLastGrapheme(text: string): string;
  transliterate(text: string, table: ReadonlyMap<string, string>): string;
}

/** Where a newer engine joined a conjunct: before a letter that follows a mark, ZWNJ or ZWJ. */
const CONJUNCT_JOIN = /(?<=[\p{M}\u200C\u200D])(?=(?![\u0E33\u0EB3\uFF9E\uFF9F])\p{L})/u;
/** The shortest cluster with a conjunct join: consonant, virama, consonant. */
const SHORTEST_CONJUNCT = 3;
const FALLBACK_GRAPHEME = /\P{M}\p{M}*/gu;

/** The platform's grapheme segmenter, or undefined where the engine has none. */
export function platformSegmenter(): GraphemeSegmenter | undefined {
  return typeof Intl.Segmenter === "function"
    ? new Intl.Segmenter(undefined, { granularity: "grapheme" })
    : undefined;
}

/**
 * Segmenters take time that grows with the square of the text they are handed (V8's and
 * JavaScriptCore's alike: pasting 50,000 characters cost seconds), so a long text is handed over in
 * pieces of about this many code units, cut only where every engine breaks anyway.
 */
const PIECE_LENGTH = 256;

/** Letters that join what comes before them (Thai and Lao SARA AM, the halfwidth voicing marks). */
const JOINING_LETTERS = /[\u0E33\u0EB3\uFF9E\uFF9F]/;
/** Hangul jamo and syllables, which join each other. */
const HANGUL = /[\u1100-\u11FF\uA960-\uA97F\uAC00-\uD7A3\uD7B0-\uD7FF]/;
/** Characters that join what follows them (Prepend), and the zero-width joiner. */
const JOINS_NEXT = /[\u0600-\u0605\u06DD\u070F\u0890\u0891\u08E2\u0D4E\u200D]/;
/** Starts a new grapheme after anything but a joining character: a letter, digit, punctuation mark or space. */
const STARTS_GRAPHEME = /[\p{L}\p{N}\p{P}\p{Zs}]/u;

/** Whether every engine breaks between the code units at `index` − 1 and `index`. */
function isCertainBreak(text: string, index: number): boolean {
  const next = text[index]!;
  const previous = text[index - 1]!;
  // Both tests see one code unit: a surrogate half (an astral character) never qualifies.
  return (
    STARTS_GRAPHEME.test(next) &&
    !JOINING_LETTERS.test(next) &&
    !HANGUL.test(next) &&
    !JOINS_NEXT.test(previous) &&
    !/[\uD800-\uDFFF]/.test(previous)
  );
}

/** Where the pieces of `text` from `from` on start: `from`, then certain breaks at least `pieceLength` apart. */
function pieceStarts(text: string, pieceLength: number, from = 0): number[] {
  const starts = [from];
  for (let index = from + pieceLength; index < text.length; index += 1) {
    if (!isCertainBreak(text, index)) continue;
    starts.push(index);
    index += pieceLength - 1;
  }
  return starts;
}

function pieces(text: string, pieceLength: number): string[] {
  const starts = pieceStarts(text, pieceLength);
  return starts.map((start, i) => text.slice(start, starts[i + 1]));
}

function commonPrefixLength(a: string, b: string): number {
  const shorter = Math.min(a.length, b.length);
  if (a.startsWith(b.slice(0, shorter))) return shorter;
  let index = 0;
  while (index < shorter && a.charCodeAt(index) === b.charCodeAt(index)) index += 1;
  return index;
}

/** A counted text, with the grapheme count before each of its pieces. */
interface CountedText {
  readonly text: string;
  readonly starts: readonly number[];
  readonly before: readonly number[];
  readonly total: number;
}

/** One cluster of the platform segmenter, cut again wherever a newer engine joined a conjunct. */
function correctedClusters(cluster: string): string[] {
  return cluster.length >= SHORTEST_CONJUNCT ? cluster.split(CONJUNCT_JOIN) : [cluster];
}

function splitWithSegmenter(text: string, segmenter: GraphemeSegmenter, pieceLength: number): Grapheme[] {
  const graphemes: Grapheme[] = [];
  for (const piece of pieces(text, pieceLength)) {
    for (const { segment } of segmenter.segment(piece)) graphemes.push(...correctedClusters(segment));
  }
  return graphemes;
}

/** The last grapheme, found from the end: Backspace need not segment the whole text. */
function lastGraphemeWithSegmenter(text: string, segmenter: GraphemeSegmenter): Grapheme {
  const cluster = segmenter.segment(text).containing(text.length - 1)?.segment ?? text;
  return correctedClusters(cluster).at(-1)!;
}

function splitWithFallbackRule(text: string): Grapheme[] {
  return text.match(FALLBACK_GRAPHEME) ?? [];
}

/**
 * Grapheme helpers bound to one segmenter; `undefined` selects the fallback rule. `pieceLength` is
 * for tests: how long a piece of text the segmenter is handed at least.
 */
export function createGraphemeHelpers(
  segmenter: GraphemeSegmenter | undefined,
  pieceLength: number = PIECE_LENGTH,
): GraphemeHelpers {
  const split = (text: string): Grapheme[] => {
    if (text === "") return [];
    return segmenter ? splitWithSegmenter(text, segmenter, pieceLength) : splitWithFallbackRule(text);
  };
  const clustersIn = (piece: string, from: GraphemeSegmenter): number => {
    let count = 0;
    for (const { segment } of from.segment(piece)) count += correctedClusters(segment).length;
    return count;
  };
  let counted: CountedText = { text: "", starts: [0], before: [0], total: 0 };
  const count = (text: string): number => {
    if (!segmenter) return split(text).length;
    if (text === counted.text) return counted.total;
    // A piece start is kept while both code units around it lie in the shared start, so it is a
    // certain break of the new text too.
    const shared = commonPrefixLength(counted.text, text);
    let kept = 1;
    while (kept < counted.starts.length && counted.starts[kept]! < shared) kept += 1;
    const starts = counted.starts.slice(0, kept - 1);
    const before = counted.before.slice(0, kept - 1);
    let total = counted.before[kept - 1]!;
    const resumed = pieceStarts(text, pieceLength, counted.starts[kept - 1]);
    resumed.forEach((start, i) => {
      starts.push(start);
      before.push(total);
      total += clustersIn(text.slice(start, resumed[i + 1]), segmenter);
    });
    counted = { text, starts, before, total };
    return total;
  };
  return {
    splitGraphemes: split,
    countGraphemes: count,
    removeLastGrapheme(text) {
      if (text === "") return text;
      if (!segmenter) return split(text).slice(0, -1).join("");
      return text.slice(0, text.length - lastGraphemeWithSegmenter(text, segmenter).length);
    },
    transliterate(text, table) {
      return split(text)
        .map((g) => table.get(g) ?? table.get(g.toLowerCase()) ?? g)
        .join("");
    },
  };
}

const platformHelpers = createGraphemeHelpers(platformSegmenter());

/** The text's extended grapheme clusters, in order; an empty text gives an empty list. */
export const splitGraphemes: (text: string) => Grapheme[] = platformHelpers.splitGraphemes;

/** How many graphemes the text has; cheap for a text that grows or shrinks at its end. */
export const countGraphemes: (text: string) => number = platformHelpers.countGraphemes;

/** The text without its last grapheme (Backspace); an empty text comes back empty. */
export const removeLastGrapheme: (text: string) => string = platformHelpers.removeLastGrapheme;

/**
 * Each grapheme replaced by its table entry, else by the entry of its lower-case form, else kept.
 * With `keyMap` as the table, Latin input becomes Karen and Karen text passes through.
 */
export const transliterate: (text: string, table: ReadonlyMap<string, string>) => string =
  platformHelpers.transliterate;
