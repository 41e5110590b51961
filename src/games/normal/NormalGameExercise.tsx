import { memo } from "preact/compat";
import { useId, useLayoutEffect, useRef, useState } from "preact/hooks";
import { useWindowEvent, useWindowSize } from "../../shell/index";
import { keyValueOf } from "../../typing/index";
import { OnScreenKeyboard, useKeyboardScale } from "../../typing/views";
import {
  clearTyping,
  initialPanelState,
  keyDown,
  setComposing,
  textBoxEdit,
  type ExercisePanelState,
  type PanelUpdate,
} from "./exercisePanel";
import { BoltIcon, CheckCircleIcon, CopyIcon, CrossCircleIcon, TargetIcon, TrashIcon } from "../kit/views/icons";
import { isCompact, keyboardTop, panelKeyboardRule } from "./panelLayout";
import { keyboardHints, progressPercent, targetSegments } from "./targetDisplay";
import { DEFAULT_TOAST_DURATION_MS, type ToastStore } from "./toasts";

export interface NormalGameExerciseProps {
  exercise: string;
  /** Called once, when the exercise has been typed to the end. */
  onComplete: () => void;
  /** The screen's toast area, which outlives the panel. */
  toasts: ToastStore;
}

/** The drawn keyboard changes only when the lit unit does, not on every figure update. */
const Keyboard = memo(OnScreenKeyboard);

/** One identity for the completion notice, so it never stacks with itself. */
export const COMPLETION_TOAST_ID = "normal-game-exercise-complete";
const COMPLETION_MESSAGE = "Great job! Exercise completed.";

const TEXT_BOX_MAX_HEIGHT = 160;
const TEXT_BOX_MAX_HEIGHT_COMPACT = 88;

/** The typing panel of the normal game: target, figures, keyboard and text box. */
export function NormalGameExercise({ exercise, onComplete, toasts }: NormalGameExerciseProps) {
  const [state, setState] = useState<ExercisePanelState>(initialPanelState);
  // Window listeners read and write this copy, so two quick keys never see a stale state.
  const current = useRef(state);
  const commit = (next: ExercisePanelState) => {
    current.current = next;
    setState(next);
  };
  const apply = (update: PanelUpdate) => {
    commit(update.state);
    if (!update.completed) return;
    toasts.dismissAll();
    toasts.show({ id: COMPLETION_TOAST_ID, message: COMPLETION_MESSAGE, kind: "success", durationMs: DEFAULT_TOAST_DURATION_MS });
    onComplete();
  };

  useWindowEvent("keydown", (event) => {
    const update = keyDown(current.current, keyValueOf(event), exercise, performance.now());
    if (update.preventDefault) event.preventDefault();
    if (update.state !== current.current) apply(update);
  });
  useWindowEvent("compositionstart", () => commit(setComposing(current.current, true)));
  useWindowEvent("compositionend", () => commit(setComposing(current.current, false)));

  const compact = isCompact(useWindowSize().height);
  const regionRef = useRef<HTMLDivElement>(null);
  const { scale, room: region } = useKeyboardScale(regionRef, panelKeyboardRule);

  const textBoxRef = useRef<HTMLTextAreaElement>(null);
  const textBoxId = useId();
  const { typedText, lastKeyOk, pending, stats } = state;
  useLayoutEffect(() => {
    const box = textBoxRef.current;
    if (!box) return;
    box.style.height = "auto";
    // scrollHeight leaves out the 1 px borders of the border-box.
    box.style.height = `${Math.min(box.scrollHeight + 2, compact ? TEXT_BOX_MAX_HEIGHT_COMPACT : TEXT_BOX_MAX_HEIGHT)}px`;
  }, [typedText, compact]);

  const done = typedText === exercise;
  const now = performance.now();
  const segments = targetSegments(exercise, typedText, pending);
  const hints = keyboardHints(exercise, typedText, pending);
  const percent = progressPercent(exercise, typedText);

  const copy = () => {
    try {
      void navigator.clipboard?.writeText(typedText).catch(() => undefined);
    } catch {
      // No clipboard here: copying is a convenience only.
    }
  };

  return (
    <section class={`normal-game-panel karen-font${compact ? " is-compact" : ""}`} aria-live="polite">
      <div class="normal-game-card normal-game-target-card">
        <div class="normal-game-card-head">
          <div class="normal-game-card-title">
            <span class="normal-game-dot bg-brand-500 animate-pulse-soft" />
            <span class="normal-game-caption">Target Text</span>
          </div>
          <div class="normal-game-figures">
            <span class="normal-game-figure" data-figure="wpm">
              <BoltIcon size={14} class="text-brand-500" />
              {stats.grossWPM(typedText, now)} WPM
            </span>
            <span class="normal-game-figure" data-figure="accuracy">
              <TargetIcon size={14} class="text-emerald-500" />
              {stats.accuracy(typedText)}%
            </span>
            <span class="normal-game-figure" data-figure="errors">
              <CrossCircleIcon size={14} class="text-accent-red" />
              {stats.errors} errors
            </span>
          </div>
        </div>
        <p class="normal-game-target" data-testid="normal-game-target">
          {segments.typed.map((run, i) => (
            <span key={i} class={run.correct ? "text-accent-green" : "text-accent-red bg-red-50"}>
              {run.text}
            </span>
          ))}
          {segments.highlight !== "" && <span class="normal-game-highlight">{segments.highlight}</span>}
          {segments.rest !== "" && <span class="text-surface-400">{segments.rest}</span>}
        </p>
        <div class="normal-game-progress">
          <div
            class="normal-game-progress-track"
            role="progressbar"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={percent}
          >
            <div
              class={`normal-game-progress-fill ${done ? "bg-emerald-500" : "bg-brand-500"}`}
              style={{ width: `${percent}%` }}
            />
          </div>
          <span class="normal-game-progress-value">{percent}%</span>
        </div>
      </div>

      <div class="normal-game-keyboard-region" ref={regionRef} aria-label="On-screen keyboard layout" role="img">
        <div
          class="normal-game-keyboard-box"
          style={{ top: `${keyboardTop(region.height, scale)}px`, transform: `translateX(-50%) scale(${scale})` }}
        >
          <Keyboard
            currentKey={hints.currentKey}
            compositeExpected={hints.compositeExpected}
            highlightLeftShift={false}
            highlightRightShift={false}
          />
        </div>
      </div>

      <div class="normal-game-card normal-game-input-card">
        <div class="normal-game-card-head">
          <label class="normal-game-caption" for={textBoxId}>
            Type here
          </label>
          <div class="normal-game-tools">
            <button type="button" class="normal-game-tool" title="Copy" onClick={copy}>
              <CopyIcon size={13} />
              Copy
            </button>
            <button
              type="button"
              class="normal-game-tool normal-game-tool-clear"
              title="Clear"
              onClick={() => commit(clearTyping(current.current))}
            >
              <TrashIcon size={13} />
              Clear
            </button>
          </div>
        </div>
        <textarea
          id={textBoxId}
          ref={textBoxRef}
          class={`normal-game-textbox ${lastKeyOk ? "border-surface-200" : "border-accent-red"}`}
          aria-invalid={lastKeyOk ? undefined : true}
          placeholder="Start typing here..."
          autocapitalize="off"
          autocomplete="off"
          autocorrect="off"
          spellcheck={false}
          rows={compact ? 1 : 2}
          value={typedText}
          onInput={(event) =>
            apply(textBoxEdit(current.current, event.currentTarget.value, exercise, performance.now()))
          }
        />
        <p class={`normal-game-help ${done ? "text-accent-green" : lastKeyOk ? "normal-game-help-neutral" : "text-accent-red"}`}>
          {done ? (
            <>
              <CheckCircleIcon size={14} />
              Well done! Exercise complete.
            </>
          ) : lastKeyOk ? (
            "Keep typing..."
          ) : (
            "Wrong key - try again"
          )}
        </p>
      </div>
    </section>
  );
}
