import { memo } from "preact/compat";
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

interface ExerciseSelectProps {
  count: number;
  index: number;
  onSelect: (index: number) => void;
}

/**
 * One entry per exercise of the level, thousands with a full word list: drawn again only when the
 * level or the choice changes, not with the progress box on every key press.
 */
const ExerciseSelect = memo(function ExerciseSelect({ count, index, onSelect }: ExerciseSelectProps) {
  return (
    <select
      id="learn-exercise-select"
      class="modern-select"
      value={String(index)}
      onChange={(event) => onSelect(Number(event.currentTarget.value))}
    >
      {Array.from({ length: count }, (_, at) => (
        <option key={at} value={String(at)}>
          Exercise {at + 1}
        </option>
      ))}
    </select>
  );
});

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
  const onExerciseSelected = useCallback((index: number) => dispatch({ type: "exerciseSelected", index }), []);

  return (
    <div class="screen-page learn-screen animate-fade-in">
      <PageTopBar backHref={paths.learnMenu} backText="Learn Back" title="Learn Typing">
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
          <ExerciseSelect count={currentExercises(state).length} index={state.exerciseIndex} onSelect={onExerciseSelected} />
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
