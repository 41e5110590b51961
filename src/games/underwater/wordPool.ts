/**
 * The sea animals' words: each distinct meaning of the word list that splits into 2 to 9 key
 * outputs, in file order, and what the menu says while the list loads or when it gave nothing.
 */
import { distinctMeanings, memoOnRecords } from "../../typing/index";
import type { DictionaryState } from "../../typing/views";
import { tokenizeWord } from "./tokenize";

export interface WordEntry {
  /** A trimmed meaning of the word list. */
  readonly word: string;
  /** One key output each; together they spell `word`. */
  readonly tokens: readonly string[];
}

const MIN_TOKENS = 2;
const MAX_TOKENS = 9;

/** The pool, built afresh; screens use `buildWordPool`, which builds it once per list. */
export function wordsFromRecords(records: readonly unknown[]): readonly WordEntry[] {
  const pool: WordEntry[] = [];
  for (const word of distinctMeanings(records)) {
    const tokens = tokenizeWord(word);
    if (tokens !== undefined && tokens.length >= MIN_TOKENS && tokens.length <= MAX_TOKENS) pool.push({ word, tokens });
  }
  return pool;
}

export const buildWordPool = memoOnRecords(wordsFromRecords);

export interface WordPoolLoad {
  readonly loading: boolean;
  readonly pool: readonly WordEntry[];
  /** An error or empty-pool message for the menu. */
  readonly message?: string;
}

const NO_WORDS_MESSAGE = "No typable Velmora words found in dictionary data.";

const LOADING: WordPoolLoad = { loading: true, pool: [] };

/** The pool and menu message for the state of the word-list read. */
export function wordPoolLoad(dictionary: DictionaryState): WordPoolLoad {
  switch (dictionary.status) {
    case "loading":
      return LOADING;
    case "failed": {
      const status = dictionary.failure?.status;
      const message =
        status !== undefined ? `Failed to load words (${status})` : (dictionary.failure?.message ?? "Failed to load words");
      return { loading: false, pool: [], message };
    }
    case "ready": {
      const pool = buildWordPool(dictionary.records);
      return pool.length > 0 ? { loading: false, pool } : { loading: false, pool, message: NO_WORDS_MESSAGE };
    }
  }
}
