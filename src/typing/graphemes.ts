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

/** One cluster of the platform segmenter, cut again wherever a newer engine joined a conjunct. */
function correctedClusters(cluster: string): string[] {
  return cluster.length >= SHORTEST_CONJUNCT ? cluster.split(CONJUNCT_JOIN) : [cluster];
}

function splitWithSegmenter(text: string, segmenter: GraphemeSegmenter): Grapheme[] {
  const graphemes: Grapheme[] = [];
  for (const { segment } of segmenter.segment(text)) graphemes.push(...correctedClusters(segment));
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

/** Grapheme helpers bound to one segmenter; `undefined` selects the fallback rule. */
export function createGraphemeHelpers(segmenter: GraphemeSegmenter | undefined): GraphemeHelpers {
  const split = (text: string): Grapheme[] => {
    if (text === "") return [];
    return segmenter ? splitWithSegmenter(text, segmenter) : splitWithFallbackRule(text);
  };
  return {
    splitGraphemes: split,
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

/** The text without its last grapheme (Backspace); an empty text comes back empty. */
export const removeLastGrapheme: (text: string) => string = platformHelpers.removeLastGrapheme;

/**
 * Each grapheme replaced by its table entry, else by the entry of its lower-case form, else kept.
 * With `keyMap` as the table, Latin input becomes Karen and Karen text passes through.
 */
export const transliterate: (text: string, table: ReadonlyMap<string, string>) => string =
  platformHelpers.transliterate;
