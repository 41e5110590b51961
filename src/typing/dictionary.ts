/**
 * Reading the English to Pwo Karen word list "/englishtopwo.json" and the idioms every screen
 * uses on its records. The records stay `unknown` until read through these helpers, so a record
 * with missing or non-string members never breaks a screen: it simply has empty members.
 */

/** One record of the word list. */
export interface DictionaryEntry {
  readonly word: string;
  readonly verb: string;
  readonly meaning: string;
  readonly const: string;
  readonly source: string;
}

/**
 * Why a read failed, for the screens that say so: the status of an unsuccessful response, or the
 * message of the error that stopped the read (absent when the error had none).
 */
export interface DictionaryFailure {
  readonly status?: number;
  readonly message?: string;
}

export type DictionaryRead =
  | { readonly ok: true; readonly records: readonly unknown[] }
  | { readonly ok: false; readonly failure: DictionaryFailure };

/** The part of `fetch` the reader needs; tests pass their own. */
export type DictionaryFetch = (path: string) => Promise<Pick<Response, "ok" | "text"> & Partial<Pick<Response, "status">>>;

export const DICTIONARY_PATH = "/englishtopwo.json";

const BYTE_ORDER_MARK = "\uFEFF";
/** Unicode white space (line terminators included) and U+FEFF, at either end. */
const EDGE_SPACE = /^[\p{White_Space}\uFEFF]+|[\p{White_Space}\uFEFF]+$/gu;
const NOT_A_LIST_MESSAGE = "Dictionary data is not a list of records";

function failureOf(error: unknown): DictionaryRead {
  const message = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  return { ok: false, failure: message === "" ? {} : { message } };
}

/**
 * Reads and parses the word list. A rejected request, an error status, text that is not JSON or a
 * top level that is not an array is a failure; an empty array is a successful read with no records.
 */
export async function readDictionary(
  fetchImpl: DictionaryFetch = (path) => fetch(path),
): Promise<DictionaryRead> {
  try {
    const response = await fetchImpl(DICTIONARY_PATH);
    if (!response.ok) return { ok: false, failure: response.status === undefined ? {} : { status: response.status } };
    const text = await response.text();
    const parsed: unknown = JSON.parse(text.startsWith(BYTE_ORDER_MARK) ? text.slice(1) : text);
    return Array.isArray(parsed) ? { ok: true, records: parsed } : { ok: false, failure: { message: NOT_A_LIST_MESSAGE } };
  } catch (error) {
    return failureOf(error);
  }
}

function stringMember(record: unknown, name: keyof DictionaryEntry): string {
  if (typeof record !== "object" || record === null) return "";
  const value: unknown = (record as Record<string, unknown>)[name];
  return typeof value === "string" ? value : "";
}

/** The record's meaning without white space at either end; "" when it has no string `meaning`. */
export function trimmedMeaning(record: unknown): string {
  return stringMember(record, "meaning").replace(EDGE_SPACE, "");
}

/**
 * The records whose trimmed meaning is not empty, in file order, as entries whose missing or
 * non-string members read as "". `meaning` keeps its stored text.
 */
export function usableRecords(records: readonly unknown[]): DictionaryEntry[] {
  const entries: DictionaryEntry[] = [];
  for (const record of records) {
    if (trimmedMeaning(record) === "") continue;
    entries.push({
      word: stringMember(record, "word"),
      verb: stringMember(record, "verb"),
      meaning: stringMember(record, "meaning"),
      const: stringMember(record, "const"),
      source: stringMember(record, "source"),
    });
  }
  return entries;
}

/** Each non-empty trimmed meaning once, in file order of its first occurrence. */
export function distinctMeanings(records: readonly unknown[]): string[] {
  const seen = new Set<string>();
  for (const record of records) {
    const meaning = trimmedMeaning(record);
    if (meaning !== "") seen.add(meaning);
  }
  return [...seen];
}

/**
 * The outputs (each once, in the order given) that occur as a substring of at least one of the
 * meanings. Callers pass trimmed, non-empty meanings, such as `distinctMeanings`.
 */
export function keyOutputsPresent(outputs: Iterable<string>, meanings: readonly string[]): string[] {
  // One search over all meanings joined by a separator; a match cannot span two meanings unless
  // the output itself holds the separator, and those few are tested meaning by meaning.
  const separator = "\u0000";
  const joined = meanings.join(separator);
  const occurs = (output: string): boolean =>
    output.includes(separator) || output === ""
      ? meanings.some((meaning) => meaning.includes(output))
      : joined.includes(output);
  return [...new Set(outputs)].filter(occurs);
}

/**
 * A pool built from the word list, or the screen's built-in pool of the same name or level when
 * the list gave it nothing: pool by pool, so list content and built-in content can be mixed.
 */
export function poolOrBuiltIn<Pool extends readonly unknown[]>(pool: Pool, builtIn: Pool): Pool {
  return pool.length > 0 ? pool : builtIn;
}
