/**
 * The life cycle every game shares, and the shape of its rules. A game's rules are pure steps:
 * the state and an event in, the new state out, with the random source and the clock passed in,
 * so tests drive them with fixed draws and frame times.
 */

/** menu → (countdown →) playing → finished → menu or playing again. */
export type GamePhase = "menu" | "countdown" | "playing" | "finished";

/** What a step may consult besides the state and the event. */
export interface StepContext {
  /** Uniform in [0, 1); each call is one draw. */
  readonly random: () => number;
  /** Milliseconds on the clock of the display frames and timers (performance.now()). */
  readonly now: number;
}

export type GameStep<State, Event> = (state: State, event: Event, context: StepContext) => State;

/** The context of the running page: Math.random and the high-resolution clock. */
export function liveContext(now: number = performance.now()): StepContext {
  return { random: Math.random, now };
}
