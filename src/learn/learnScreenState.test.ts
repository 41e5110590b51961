import { describe, expect, it } from "vitest";
import { builtInExercises } from "./lessonExercises";
import {
  currentExercise,
  currentExercises,
  hasNextExercise,
  initialLearnScreenState,
  learnScreenReducer,
  panelKey,
  type LearnScreenEvent,
  type LearnScreenState,
} from "./learnScreenState";

const run = (...events: LearnScreenEvent[]) => events.reduce(learnScreenReducer, initialLearnScreenState);
const progress = (percent: number, done: boolean): LearnScreenEvent => ({ type: "progressChanged", percent, done });

describe("learnScreenReducer", () => {
  it("opens on the built-in beginner exercise 1", () => {
    expect(currentExercise(initialLearnScreenState)).toBe(builtInExercises.beginner[0]);
    expect(hasNextExercise(initialLearnScreenState)).toBe(true);
  });

  it("keeps four built-in exercises per level when the dictionary cannot be read", () => {
    const state = run({ type: "dictionaryFailed" });
    expect(state).toBe(initialLearnScreenState);
    for (const level of ["beginner", "intermediate", "advanced", "expert"]) {
      expect(currentExercises(learnScreenReducer(state, { type: "levelSelected", level }))).toHaveLength(4);
    }
  });

  it.each<[string, LearnScreenEvent, Partial<LearnScreenState>]>([
    ["a level", { type: "levelSelected", level: "advanced" }, { level: "advanced", exerciseIndex: 0, generation: 2 }],
    ["an exercise", { type: "exerciseSelected", index: 3 }, { level: "intermediate", exerciseIndex: 3, generation: 2 }],
    ["Retry", { type: "retry" }, { level: "intermediate", exerciseIndex: 2, generation: 2 }],
    [
      "the dictionary's arrival",
      { type: "dictionaryLoaded", records: [] },
      { level: "intermediate", exerciseIndex: 0, generation: 2 },
    ],
  ])("gives a fresh panel with zero progress for %s", (_name, event, expected) => {
    const before = run({ type: "levelSelected", level: "intermediate" }, { type: "next" }, { type: "next" }, progress(100, true));
    const after = learnScreenReducer(before, event);
    expect(after).toMatchObject({ ...expected, progress: 0, done: false });
    expect(panelKey(after)).not.toBe(panelKey(before));
  });

  it("moves on with next only while a later exercise exists", () => {
    const last = run({ type: "exerciseSelected", index: 3 });
    expect(hasNextExercise(last)).toBe(false);
    expect(learnScreenReducer(last, { type: "next" })).toBe(last);
    expect(run({ type: "next" }).exerciseIndex).toBe(1);
  });

  it("ignores selections the lists do not offer", () => {
    const state = run({ type: "levelSelected", level: "master" }, { type: "exerciseSelected", index: 4 });
    expect(state).toBe(initialLearnScreenState);
  });

  it("follows the panel's progress reports", () => {
    expect(run(progress(13, false), progress(100, true))).toMatchObject({ progress: 100, done: true });
  });
});
