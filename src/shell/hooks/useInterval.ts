import { useEffect } from "preact/hooks";
import { useLatest } from "./useLatest";

/**
 * Calls the latest callback every `ms` milliseconds while mounted. `null`
 * stops the timer; a new period restarts it from zero.
 */
export function useInterval(callback: () => void, ms: number | null): void {
  const latest = useLatest(callback);
  useEffect(() => {
    if (ms === null) return undefined;
    const id = window.setInterval(() => latest.current(), ms);
    return () => window.clearInterval(id);
  }, [ms]);
}
