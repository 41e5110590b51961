/**
 * The benchmark's word list: three synthetic meanings of 80 code points each, cut from the
 * synthetic list's meanings run together (not Karen words; never shipped).
 */
import { buildSyntheticDictionary } from "../../tools/synthetic-dictionary/syntheticDictionary";

export const WORD_LENGTH = 80;

export function benchmarkRecords(count = 3): { word: string; meaning: string }[] {
  const text = Array.from(
    buildSyntheticDictionary()
      .map((entry) => entry.meaning)
      .filter((meaning) => meaning !== "")
      .join(" "),
  );
  const records: { word: string; meaning: string }[] = [];
  // Windows that neither start nor end on a space, one after another.
  for (let start = 0; records.length < count && start + WORD_LENGTH <= text.length; start += WORD_LENGTH) {
    while (text[start] === " " || text[start + WORD_LENGTH - 1] === " ") start += 1;
    records.push({ word: `synthetic-${records.length + 1}`, meaning: text.slice(start, start + WORD_LENGTH).join("") });
  }
  return records;
}
