import { useEffect, useMemo } from "preact/hooks";

export interface OneShotTimers {
  /** Runs `action` once after `ms`; arming a name again cancels its pending run first. */
  arm(name: string, ms: number, action: () => void): void;
  /** Runs `action` once after `ms`, beside any others (one timer per slash, say). */
  after(ms: number, action: () => void): void;
  /** Cancels the pending run of a name. */
  cancel(name: string): void;
  /** Cancels every pending run. */
  cancelAll(): void;
}

/** A screen's one-shot timers (feedback flashes, countdown steps); leaving the screen cancels them all. */
export function createOneShotTimers(): OneShotTimers {
  const named = new Map<string, number>();
  const loose = new Set<number>();
  const cancel = (name: string) => {
    const id = named.get(name);
    if (id !== undefined) window.clearTimeout(id);
    named.delete(name);
  };
  return {
    arm(name, ms, action) {
      cancel(name);
      named.set(
        name,
        window.setTimeout(() => {
          named.delete(name);
          action();
        }, ms),
      );
    },
    after(ms, action) {
      const id = window.setTimeout(() => {
        loose.delete(id);
        action();
      }, ms);
      loose.add(id);
    },
    cancel,
    cancelAll() {
      for (const id of named.values()) window.clearTimeout(id);
      for (const id of loose) window.clearTimeout(id);
      named.clear();
      loose.clear();
    },
  };
}

export function useOneShotTimers(): OneShotTimers {
  const timers = useMemo(createOneShotTimers, []);
  useEffect(() => () => timers.cancelAll(), [timers]);
  return timers;
}
