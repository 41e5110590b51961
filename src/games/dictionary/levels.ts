/**
 * The dictionary game's difficulty levels and the word pool of each: the entries whose meaning,
 * as stored (untrimmed), has at most the level's number of code points. Entries that share a
 * meaning are all kept, so a common meaning comes up more often.
 */
import { codePointCount, memoOnRecords, usableRecords, type DictionaryEntry } from "../../typing/index";

export type DictLevel = "easy" | "medium" | "hard";

export interface DictLevelInfo {
  readonly level: DictLevel;
  readonly label: string;
  /** Longest meaning of the level, in code points. */
  readonly maxLen: number;
  /** Length of a game, in seconds. */
  readonly time: number;
  readonly description: string;
}

/** In menu order. */
export const dictLevels: readonly DictLevelInfo[] = [
  { level: "easy", label: "Easy", maxLen: 4, time: 90, description: "Short words (1-4 chars), 90 seconds" },
  { level: "medium", label: "Medium", maxLen: 8, time: 75, description: "Medium words (1-8 chars), 75 seconds" },
  { level: "hard", label: "Hard", maxLen: 999, time: 60, description: "All words, 60 seconds" },
];

export function levelInfo(level: DictLevel): DictLevelInfo {
  return dictLevels.find((info) => info.level === level) ?? (dictLevels[0] as DictLevelInfo);
}

export type WordPools = Readonly<Record<DictLevel, readonly DictionaryEntry[]>>;

export const emptyWordPools: WordPools = { easy: [], medium: [], hard: [] };

/** Every level's pool in file order, each meaning measured once. */
export function wordPools(entries: readonly DictionaryEntry[]): WordPools {
  const pools: Record<DictLevel, DictionaryEntry[]> = { easy: [], medium: [], hard: [] };
  for (const entry of entries) {
    const length = codePointCount(entry.meaning);
    for (const { level, maxLen } of dictLevels) if (length <= maxLen) pools[level].push(entry);
  }
  return pools;
}

export interface DictionaryWords {
  /** Every record with a meaning that is not blank, untrimmed, in file order. */
  readonly entries: readonly DictionaryEntry[];
  readonly pools: WordPools;
}

/** The entries and pools of a word list, built once per list however often the game opens. */
export const dictionaryWords = memoOnRecords((records): DictionaryWords => {
  const entries = usableRecords(records);
  return { entries, pools: wordPools(entries) };
});
