/**
 * Time between two display frames in the unit a game moves by, clamped so a stalled frame (a
 * hidden window, a slow machine) never throws everything across the arena at once. The first
 * frame of a game measures from the moment play started.
 */
export function frameDelta(previousNow: number, now: number, unitMs: number, maxUnits: number): number {
  const units = (now - previousNow) / unitMs;
  if (!(units > 0)) return 0;
  return Math.min(units, maxUnits);
}

/** The last spawn time at the start of a game: long past, so the first frame always spawns. */
export const LONG_AGO = Number.NEGATIVE_INFINITY;
