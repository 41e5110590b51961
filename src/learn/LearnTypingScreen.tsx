import { useCallback, useEffect, useReducer } from "preact/hooks";
import { PageTopBar, paths } from "../shell/index";
import { useDictionary } from "../typing/views";
import { RetryIcon } from "./icons";
import { learnLevels } from "./lessonExercises";
import {
  currentExercise,
  currentExercises,
  hasNextExercise,
  initialLearnScreenState,
  learnScreenReducer,
  panelKey,
} from "./learnScreenState";
import { LessonExercise } from "./LessonExercise";
import "./learn.css";

function ProgressBox({ progress, done }: { progress: number; done: boolean }) {
  return (
    <div class={done ? "learn-progress learn-progress-done" : "learn-progress"}>
      <div class="learn-progress-head">
        <span class="learn-progress-label">Progress</span>
        <span class="learn-progress-badge">{progress}%</span>
      </div>
      <div class="learn-progress-track">
        <div class="learn-progress-fill" style={{ width: `${progress}%` }} />
      </div>
    </div>
  );
}

/** Structured lessons: four levels of exercises, typed one at a time. */
export function LearnTypingScreen() {
  const [state, dispatch] = useReducer(learnScreenReducer, initialLearnScreenState);
  const dictionary = useDictionary();
  useEffect(() => {
    if (dictionary.status === "ready") dispatch({ type: "dictionaryLoaded", records: dictionary.records });
    else if (dictionary.status === "failed") dispatch({ type: "dictionaryFailed" });
  }, [dictionary]);

  const onProgressChange = useCallback(
    (percent: number, done: boolean) => dispatch({ type: "progressChanged", percent, done }),
    [],
  );
  const onNext = useCallback(() => dispatch({ type: "next" }), []);

  return (
    <div class="screen-page learn-screen animate-fade-in">
      <PageTopBar backHref={paths.learnMenu} backText="Learn Back" title="Learn Typing" class="learn-top-bar">
        <div class="learn-top-controls">
          <ProgressBox progress={state.progress} done={state.done} />
          <label class="sr-only" for="learn-level-select">
            Difficulty Level
          </label>
          <select
            id="learn-level-select"
            class="modern-select"
            value={state.level}
            onChange={(event) => dispatch({ type: "levelSelected", level: event.currentTarget.value })}
          >
            {learnLevels.map((level) => (
              <option key={level.id} value={level.id}>
                {level.label}
              </option>
            ))}
          </select>
          <label class="sr-only" for="learn-exercise-select">
            Exercise
          </label>
          <select
            id="learn-exercise-select"
            class="modern-select"
            value={String(state.exerciseIndex)}
            onChange={(event) => dispatch({ type: "exerciseSelected", index: Number(event.currentTarget.value) })}
          >
            {currentExercises(state).map((_, index) => (
              <option key={index} value={String(index)}>
                Exercise {index + 1}
              </option>
            ))}
          </select>
          <button type="button" class="learn-retry-button" onClick={() => dispatch({ type: "retry" })}>
            <RetryIcon />
            <span class="learn-retry-label">Retry</span>
          </button>
        </div>
      </PageTopBar>
      <main class="page-body learn-body">
        <LessonExercise
          key={panelKey(state)}
          exercise={currentExercise(state)}
          onNext={hasNextExercise(state) ? onNext : undefined}
          onProgressChange={onProgressChange}
        />
      </main>
    </div>
  );
}
