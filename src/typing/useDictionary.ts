import { useEffect, useState } from "preact/hooks";
import { readDictionary, type DictionaryFailure, type DictionaryFetch } from "./dictionary";

export interface DictionaryState {
  readonly status: "loading" | "ready" | "failed";
  readonly records: readonly unknown[];
  /** Why the read failed; only on "failed". */
  readonly failure?: DictionaryFailure;
}

const LOADING: DictionaryState = { status: "loading", records: [] };

/**
 * Starts one read of the word list and hands its outcome to `deliver`, unless the returned
 * cancel function was called first: a read that completes after its screen was left is dropped.
 */
export function startDictionaryRead(
  deliver: (state: DictionaryState) => void,
  fetchImpl?: DictionaryFetch,
): () => void {
  let wanted = true;
  void readDictionary(fetchImpl).then((read) => {
    if (!wanted) return;
    deliver(read.ok ? { status: "ready", records: read.records } : { status: "failed", records: [], failure: read.failure });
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
