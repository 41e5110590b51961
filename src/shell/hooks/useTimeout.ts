import { useEffect } from "preact/hooks";
import { useLatest } from "./useLatest";

/**
 * Calls the latest callback once, `ms` milliseconds after the delay was set.
 * `null` cancels a pending call; a new delay (or a new `key`, to re-arm the
 * same delay) starts the wait again. Unmounting cancels it.
 */
export function useTimeout(callback: () => void, ms: number | null, key?: unknown): void {
  const latest = useLatest(callback);
  useEffect(() => {
    if (ms === null) return undefined;
    const id = window.setTimeout(() => latest.current(), ms);
    return () => window.clearTimeout(id);
  }, [ms, key]);
}
