import { useLayoutEffect } from "preact/hooks";
import type { RefObject } from "preact";
import { useLatest } from "../../shell/hooks/useLatest";
import { CLOCK_INTERVAL_MS } from "./clock";

export interface ArenaSize {
  readonly width: number;
  readonly height: number;
}

export interface GameLoopOptions {
  /** While true the loop runs; everything stops the moment it turns false or the screen is left. */
  readonly active: boolean;
  /** A new value (a new game) restarts everything, so the first tick comes a full second later. */
  readonly round?: unknown;
  /** Every second while active; the first tick one second after activation. */
  readonly onTick?: () => void;
  /** Every `stepMs` while active, beside the clock (a game's own fixed-period step). */
  readonly onStep?: () => void;
  /** The period of `onStep` in milliseconds. */
  readonly stepMs?: number;
  /** Each display frame while active, with the frame's timestamp (the clock of performance.now()). */
  readonly onFrame?: (now: number) => void;
  readonly onKeyDown?: (event: KeyboardEvent) => void;
  readonly onKeyUp?: (event: KeyboardEvent) => void;
  /** The arena whose inner size is reported to `onArenaSize` at activation and on each change. */
  readonly arena?: RefObject<Element | null>;
  readonly onArenaSize?: (size: ArenaSize) => void;
}

/**
 * Everything a playing game runs, started and stopped together: the one-second clock, a step of
 * the game's own period, the display-frame callback, the window's key listeners and the watch on the arena's size. Handlers
 * are read fresh on every call, so they always see the latest render. Listeners are registered
 * before the first paint of the playing view, so no key pressed at the start is lost.
 */
export function useGameLoop(options: GameLoopOptions): void {
  const latest = useLatest(options);
  const { active, round } = options;
  const ticks = options.onTick !== undefined;
  const stepMs = options.onStep !== undefined ? options.stepMs : undefined;
  const frames = options.onFrame !== undefined;
  const keys = options.onKeyDown !== undefined || options.onKeyUp !== undefined;
  const watchesArena = options.arena !== undefined;

  useLayoutEffect(() => {
    if (!active) return undefined;
    const stops: (() => void)[] = [];

    if (ticks) {
      const id = window.setInterval(() => latest.current.onTick?.(), CLOCK_INTERVAL_MS);
      stops.push(() => window.clearInterval(id));
    }
    if (stepMs !== undefined) {
      const id = window.setInterval(() => latest.current.onStep?.(), stepMs);
      stops.push(() => window.clearInterval(id));
    }
    if (frames) {
      let frame = 0;
      const step = (now: number) => {
        frame = window.requestAnimationFrame(step);
        latest.current.onFrame?.(now);
      };
      frame = window.requestAnimationFrame(step);
      stops.push(() => window.cancelAnimationFrame(frame));
    }
    if (keys) {
      const down = (event: KeyboardEvent) => latest.current.onKeyDown?.(event);
      const up = (event: KeyboardEvent) => latest.current.onKeyUp?.(event);
      window.addEventListener("keydown", down);
      window.addEventListener("keyup", up);
      stops.push(() => {
        window.removeEventListener("keydown", down);
        window.removeEventListener("keyup", up);
      });
    }
    // The arena mounts with the playing view, so its element is read after the commit.
    const arena = watchesArena ? (latest.current.arena?.current ?? null) : null;
    if (arena !== null) {
      // Inner size (padding included), the same figure at the start and on every change.
      const report = () => latest.current.onArenaSize?.({ width: arena.clientWidth, height: arena.clientHeight });
      report();
      const observer = new ResizeObserver(report);
      observer.observe(arena);
      stops.push(() => observer.disconnect());
    }
    return () => {
      for (const stop of stops) stop();
    };
  }, [active, round, ticks, stepMs, frames, keys, watchesArena]);
}
