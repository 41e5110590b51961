/**
 * The word list is part of the program and cannot change while it runs, so it is fetched and
 * parsed once per run and the parsed records are shared by every screen that opens afterwards.
 * A failed read is not kept: the next screen tries again.
 */
import { readDictionary, type DictionaryRead } from "./dictionary";

let shared: Promise<DictionaryRead> | undefined;

export function readDictionaryOnce(): Promise<DictionaryRead> {
  if (shared === undefined) {
    const read = readDictionary();
    shared = read;
    void read.then((result) => {
      if (!result.ok && shared === read) shared = undefined;
    });
  }
  return shared;
}

/**
 * A pool builder that runs once per records list: screens opened later get the same pool for
 * the shared records without building it again.
 */
export function memoOnRecords<T>(build: (records: readonly unknown[]) => T): (records: readonly unknown[]) => T {
  const built = new WeakMap<readonly unknown[], T>();
  return (records) => {
    const cached = built.get(records);
    if (cached !== undefined) return cached;
    const value = build(records);
    built.set(records, value);
    return value;
  };
}
