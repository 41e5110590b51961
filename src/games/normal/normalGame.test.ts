import { describe, expect, it } from "vitest";
import { builtInExercises } from "./builtInExercises";
import {
  completeExercise,
  initialGameState,
  isFinished,
  isTimeUrgent,
  startGame,
  statusText,
  tickClock,
  timeBar,
  type NormalGameState,
} from "./normalGame";

/** A random source stepping through the pool: 0, 0.2, 0.4, ... */
function stepping(): () => number {
  let i = 0;
  return () => {
    const r = (i % 5) / 5;
    i += 1;
    return r;
  };
}
const random = stepping();

function ticks(state: NormalGameState, count: number): NormalGameState {
  let next = state;
  for (let i = 0; i < count; i += 1) next = tickClock(next);
  return next;
}

describe("built-in texts", () => {
  it("hold five texts of 49, 59, 69, 78 and 64 code points", () => {
    expect(builtInExercises.map((text) => [...text].length)).toEqual([49, 59, 69, 78, 64]);
  });
});

describe("the game", () => {
  it("opens idle with a full clock and the built-in pool", () => {
    expect(initialGameState).toMatchObject({ running: false, timeLeft: 60, score: 0, completed: 0 });
    expect(initialGameState.exercisePool).toBe(builtInExercises);
    expect(statusText(initialGameState)).toBe("Press Start Game to begin a 60-second challenge.");
    expect(isFinished(initialGameState)).toBe(false);
  });

  it("ends exactly 60 ticks after the start and keeps the results", () => {
    let state = completeExercise(startGame(initialGameState, random), random);
    state = ticks(state, 59);
    expect(state).toMatchObject({ running: true, timeLeft: 1 });
    state = tickClock(state);
    expect(state).toMatchObject({ running: false, timeLeft: 0, score: 10, completed: 1 });
    expect(isFinished(state)).toBe(true);
    expect(statusText(state)).toBe("Round finished! Check your results above.");
    expect(tickClock(state)).toBe(state);
  });

  it("restarts at once from a running or finished game", () => {
    const running = ticks(completeExercise(startGame(initialGameState, random), random), 5);
    const restarted = startGame(running, random);
    expect(restarted).toMatchObject({ running: true, timeLeft: 60, score: 0, completed: 0 });
    expect(restarted.panel).toBeGreaterThan(running.panel);
    expect(startGame(ticks(running, 60), random)).toMatchObject({ running: true, timeLeft: 60, score: 0 });
  });

  it("scores a completed exercise and draws a different text for a fresh panel", () => {
    const started = startGame(initialGameState, random);
    const next = completeExercise(started, random);
    expect(next).toMatchObject({ score: 10, completed: 1 });
    expect(next.exercise).not.toBe(started.exercise);
    expect(next.panel).toBe(started.panel + 1);
  });

  it("ignores a completion when no game runs", () => {
    const finished = ticks(startGame(initialGameState, random), 60);
    expect(completeExercise(finished, random)).toBe(finished);
  });

  it("turns the time chip red at 10 s only while running", () => {
    const running = startGame(initialGameState, random);
    expect(isTimeUrgent(ticks(running, 49))).toBe(false);
    expect(isTimeUrgent(ticks(running, 50))).toBe(true);
    expect(isTimeUrgent({ ...initialGameState, timeLeft: 10 })).toBe(false);
  });

  it.each([
    [19, 32, "ample"],
    [18, 30, "low"],
    [7, 12, "low"],
    [6, 10, "critical"],
  ])("draws the time bar at %i s as %i %% at level %s", (left, percent, level) => {
    const state = ticks(startGame(initialGameState, random), 60 - left);
    expect(state.timeLeft).toBe(left);
    expect(timeBar(state)).toEqual({ percent, level });
  });

  it("empties the time bar when no game runs", () => {
    expect(timeBar(initialGameState).percent).toBe(0);
  });
});
