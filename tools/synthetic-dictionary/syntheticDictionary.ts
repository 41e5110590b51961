/**
 * A synthetic word list of the full dictionary's size and shape, for tests and benchmarks only:
 * 4,577 records, 5 with an empty meaning, 4,285 distinct meanings of which 237 are shared by 524
 * records, and 300 distinct meanings holding a code point that no single key types. The meanings
 * are strings of the layout's key outputs drawn by a seeded generator: they are not Karen words,
 * are never shipped and never shown to a learner. The same list comes out on every run.
 */
import { keyboardLayout, type DictionaryEntry, codePointCount } from "../../src/typing/index";

export const SYNTHETIC_RECORDS = 4577;
export const SYNTHETIC_EMPTY_MEANINGS = 5;
export const SYNTHETIC_DISTINCT_MEANINGS = 4285;
export const SYNTHETIC_SHARED_MEANINGS = 237;
export const SYNTHETIC_RECORDS_WITH_SHARED_MEANINGS = 524;
export const SYNTHETIC_NOT_KEY_BY_KEY = 300;
export const SYNTHETIC_SOURCE = "Velmora synthetic test dictionary (generated, not Karen words)";

const MAX_MEANING_LENGTH = 89;
const EMPTY_AT: readonly number[] = [700, 1500, 2300, 3100, 3900];
const VERBS: readonly string[] = ["n", "n", "n", "n", "v.t", "v.t", "a", "a", "v.i", "n.", "adv", "v", "", "v.t.", "a."];

/** mulberry32: a small seeded generator, uniform in [0, 1). */
function seededRandom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

interface Alphabet {
  /** One-code-point outputs that are letters: the start of each syllable. */
  readonly bases: readonly string[];
  /** Outputs made only of marks, each of whose code points some single key types. */
  readonly marks: readonly string[];
  /** Outputs holding a code point that no single key types. */
  readonly notKeyByKey: readonly string[];
}

function alphabet(): Alphabet {
  const outputs = [...new Set(keyboardLayout.flatMap((row) => [row.lower, row.upper]))].filter((output) =>
    /^[\u1000-\u109F]+$/u.test(output),
  );
  const single = new Set(outputs.filter((output) => codePointCount(output) === 1));
  const keyByKey = (output: string): boolean => [...output].every((ch) => single.has(ch));
  return {
    bases: outputs.filter((output) => single.has(output) && /^\p{L}$/u.test(output)),
    marks: outputs.filter((output) => keyByKey(output) && /^\p{M}+$/u.test(output)),
    notKeyByKey: outputs.filter((output) => !keyByKey(output)),
  };
}

function pick<T>(items: readonly T[], random: () => number): T {
  const item = items[Math.floor(random() * items.length)];
  if (item === undefined) throw new Error("nothing to pick from");
  return item;
}

function meaningMaker(random: () => number): (withForeign: boolean) => string {
  const { bases, marks, notKeyByKey } = alphabet();
  const syllable = (): string => {
    let text = pick(bases, random);
    const markCount = Math.floor(random() * 3);
    for (let i = 0; i < markCount; i++) text += pick(marks, random);
    return text;
  };
  const word = (): string => {
    let text = syllable();
    const more = Math.floor(random() * 3);
    for (let i = 0; i < more; i++) text += syllable();
    return text;
  };
  return (withForeign) => {
    const r = random();
    const wordCount = r < 0.35 ? 1 : r < 0.65 ? 2 : r < 0.85 ? 3 : 4 + Math.floor(random() * 5);
    const words = Array.from({ length: wordCount }, word);
    if (withForeign) {
      const at = Math.floor(random() * words.length);
      words[at] = `${words[at] ?? ""}${pick(notKeyByKey, random)}`;
    }
    while (words.length > 1 && codePointCount(words.join(" ")) > MAX_MEANING_LENGTH) words.pop();
    return [...words.join(" ")].slice(0, MAX_MEANING_LENGTH).join("");
  };
}

/** The 4,285 distinct meanings, in the order the list uses them. */
function distinctSyntheticMeanings(random: () => number): string[] {
  const make = meaningMaker(random);
  const meanings = new Set<string>();
  // Every 14th meaning holds a code point no single key types, 300 in all.
  while (meanings.size < SYNTHETIC_DISTINCT_MEANINGS) {
    const index = meanings.size;
    const foreign = index % 14 === 7 && Math.floor(index / 14) < SYNTHETIC_NOT_KEY_BY_KEY;
    meanings.add(make(foreign));
  }
  return [...meanings];
}

/** The synthetic list, deterministic for a given seed. */
export function buildSyntheticDictionary(seed = 4577): DictionaryEntry[] {
  const random = seededRandom(seed);
  const distinct = distinctSyntheticMeanings(random);
  // Every 18th distinct meaning is shared: the first 50 shared ones occur three times, the
  // others twice, which gives 237 shared meanings over 524 records.
  const usable: string[] = [];
  let shared = 0;
  distinct.forEach((meaning, index) => {
    usable.push(meaning);
    if (index % 18 !== 0 || shared >= SYNTHETIC_SHARED_MEANINGS) return;
    usable.push(meaning);
    if (shared < 50) usable.push(meaning);
    shared++;
  });
  const entries: DictionaryEntry[] = [];
  let next = 0;
  for (let index = 0; index < SYNTHETIC_RECORDS; index++) {
    const meaning = EMPTY_AT.includes(index) ? "" : (usable[next++] ?? "");
    entries.push({
      word: `synthetic-${String(index + 1).padStart(4, "0")}`,
      verb: pick(VERBS, random),
      meaning,
      const: "",
      source: SYNTHETIC_SOURCE,
    });
  }
  return entries;
}

/** The list as file text: a JSON array, one record per line, UTF-8 without BOM when written. */
export function serialiseDictionary(entries: readonly DictionaryEntry[]): string {
  const line = (e: DictionaryEntry): string =>
    JSON.stringify({ word: e.word, verb: e.verb, meaning: e.meaning, const: e.const, source: e.source });
  return `[\n${entries.map((e) => `  ${line(e)}`).join(",\n")}\n]\n`;
}
