/**
 * The games' one-second countdown and the time bar it drives. Every timed game ticks the same
 * way: the tick that finds one second or less left sets the time to 0 and ends the game, so a
 * game of n seconds ends exactly n ticks after its start.
 */
import { roundHalfUp } from "../../typing/counting";

export const CLOCK_INTERVAL_MS = 1000;

export interface ClockTick {
  readonly timeLeft: number;
  /** This tick ended the game. */
  readonly ended: boolean;
}

export function tickCountdown(timeLeft: number): ClockTick {
  if (timeLeft <= 1) return { timeLeft: 0, ended: true };
  return { timeLeft: timeLeft - 1, ended: false };
}

/** Time left as a whole percentage of the game's length, halves upward; 0 for a zero-length game. */
export function timePercent(timeLeft: number, total: number): number {
  if (total <= 0) return 0;
  return roundHalfUp((timeLeft / total) * 100);
}

/**
 * What the time bar's fill says: plenty of time above 30 %, running low above 10 %, critical at
 * 10 % or less. Each game's view maps the level to its own colours.
 */
export type TimeBarLevel = "ample" | "low" | "critical";

export function timeBarLevel(percent: number): TimeBarLevel {
  if (percent > 30) return "ample";
  if (percent > 10) return "low";
  return "critical";
}
