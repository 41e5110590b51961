import { useEffect, useState } from "preact/hooks";
import { readDictionary, type DictionaryFailure, type DictionaryFetch } from "./dictionary";
import { readDictionaryOnce } from "./sharedDictionary";

export interface DictionaryState {
  readonly status: "loading" | "ready" | "failed";
  readonly records: readonly unknown[];
  /** Why the read failed; only on "failed". */
  readonly failure?: DictionaryFailure;
}

const LOADING: DictionaryState = { status: "loading", records: [] };

/**
 * Starts one read of the word list (the run's shared read unless a fetch is given) and hands its
 * outcome to `deliver`, unless the returned cancel function was called first: a read that
 * completes after its screen was left is dropped.
 */
export function startDictionaryRead(
  deliver: (state: DictionaryState) => void,
  fetchImpl?: DictionaryFetch,
): () => void {
  let wanted = true;
  const read = fetchImpl === undefined ? readDictionaryOnce() : readDictionary(fetchImpl);
  void read.then((result) => {
    if (!wanted) return;
    deliver(result.ok ? { status: "ready", records: result.records } : { status: "failed", records: [], failure: result.failure });
  });
  return () => {
    wanted = false;
  };
}

/** Reads the word list once when the screen mounts; the read is dropped if the screen is left first. */
export function useDictionary(fetchImpl?: DictionaryFetch): DictionaryState {
  const [state, setState] = useState<DictionaryState>(LOADING);
  // Once per mount: a different fetch function on a later render never starts a second read.
  useEffect(() => startDictionaryRead(setState, fetchImpl), []);
  return state;
}
