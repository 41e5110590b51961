import { describe, expect, it } from "vitest";
import { distinctMeanings, usableRecords } from "../../src/typing/index";
import { dictionaryFigures } from "../check-dictionary/dictionaryFigures";
import { validateDictionary } from "../check-dictionary/validateDictionary";
import {
  buildSyntheticDictionary,
  serialiseDictionary,
  SYNTHETIC_DISTINCT_MEANINGS,
  SYNTHETIC_EMPTY_MEANINGS,
  SYNTHETIC_NOT_KEY_BY_KEY,
  SYNTHETIC_RECORDS,
  SYNTHETIC_RECORDS_WITH_SHARED_MEANINGS,
  SYNTHETIC_SHARED_MEANINGS,
} from "./syntheticDictionary";

describe("synthetic dictionary", () => {
  const entries = buildSyntheticDictionary();

  it("has the full list's size and shape", () => {
    expect(entries).toHaveLength(SYNTHETIC_RECORDS);
    expect(usableRecords(entries)).toHaveLength(SYNTHETIC_RECORDS - SYNTHETIC_EMPTY_MEANINGS);
    expect(distinctMeanings(entries)).toHaveLength(SYNTHETIC_DISTINCT_MEANINGS);
    const uses = new Map<string, number>();
    for (const { meaning } of entries) if (meaning !== "") uses.set(meaning, (uses.get(meaning) ?? 0) + 1);
    const shared = [...uses.values()].filter((n) => n > 1);
    expect(shared).toHaveLength(SYNTHETIC_SHARED_MEANINGS);
    expect(shared.reduce((a, b) => a + b, 0)).toBe(SYNTHETIC_RECORDS_WITH_SHARED_MEANINGS);
    const figures = dictionaryFigures(entries);
    expect(figures.singleKeyDistinct).toBe(SYNTHETIC_DISTINCT_MEANINGS - SYNTHETIC_NOT_KEY_BY_KEY);
  });

  it("is the same on every run and passes the checker", () => {
    const text = serialiseDictionary(entries);
    expect(serialiseDictionary(buildSyntheticDictionary())).toBe(text);
    expect(validateDictionary(new TextEncoder().encode(text))).toMatchObject({ ok: true, recordCount: SYNTHETIC_RECORDS });
    expect(entries.every((e) => /^synthetic-\d{4}$/.test(e.word))).toBe(true);
  });
});
