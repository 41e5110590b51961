import { buildExerciseSets, builtInExercises, isLevelId, type ExerciseSets, type LevelId } from "./lessonExercises";

export interface LearnScreenState {
  readonly level: LevelId;
  readonly exerciseIndex: number;
  /** Counts requests for a fresh panel: Retry, selections, the dictionary's arrival. */
  readonly generation: number;
  /** Percent and done flag last reported by the panel. */
  readonly progress: number;
  readonly done: boolean;
  readonly sets: ExerciseSets;
}

export type LearnScreenEvent =
  | { readonly type: "dictionaryLoaded"; readonly records: readonly unknown[] }
  | { readonly type: "dictionaryFailed" }
  | { readonly type: "levelSelected"; readonly level: string }
  | { readonly type: "exerciseSelected"; readonly index: number }
  | { readonly type: "retry" }
  | { readonly type: "next" }
  | { readonly type: "progressChanged"; readonly percent: number; readonly done: boolean };

export const initialLearnScreenState: LearnScreenState = {
  level: "beginner",
  exerciseIndex: 0,
  generation: 0,
  progress: 0,
  done: false,
  sets: builtInExercises,
};

/** A fresh panel reports nothing yet: the box starts from zero. */
function freshPanel(state: LearnScreenState, changes: Partial<LearnScreenState>): LearnScreenState {
  return { ...state, ...changes, generation: state.generation + 1, progress: 0, done: false };
}

export function currentExercises(state: LearnScreenState): readonly string[] {
  return state.sets[state.level];
}

export function currentExercise(state: LearnScreenState): string {
  const list = currentExercises(state);
  return list[state.exerciseIndex] ?? list[0] ?? "";
}

/** Only an exercise with a later one in its level gets a way forward. */
export function hasNextExercise(state: LearnScreenState): boolean {
  return state.exerciseIndex < currentExercises(state).length - 1;
}

/** The panel is recreated whenever any part of this key changes. */
export function panelKey(state: LearnScreenState): string {
  return `${state.level}:${state.exerciseIndex}:${state.generation}`;
}

export function learnScreenReducer(state: LearnScreenState, event: LearnScreenEvent): LearnScreenState {
  switch (event.type) {
    case "dictionaryLoaded":
      return freshPanel(state, { sets: buildExerciseSets(event.records), exerciseIndex: 0 });
    case "dictionaryFailed":
      return state;
    case "levelSelected":
      return isLevelId(event.level) ? freshPanel(state, { level: event.level, exerciseIndex: 0 }) : state;
    case "exerciseSelected": {
      const valid = Number.isInteger(event.index) && event.index >= 0 && event.index < currentExercises(state).length;
      return valid ? freshPanel(state, { exerciseIndex: event.index }) : state;
    }
    case "retry":
      return freshPanel(state, {});
    case "next":
      return hasNextExercise(state) ? { ...state, exerciseIndex: state.exerciseIndex + 1 } : state;
    case "progressChanged":
      return state.progress === event.percent && state.done === event.done
        ? state
        : { ...state, progress: event.percent, done: event.done };
  }
}
