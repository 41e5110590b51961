import { memo } from "preact/compat";
import { useId, useRef, useState } from "preact/hooks";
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

/**
 * The hidden copy that sizes the text box needs no more of the text than fills the box to its cap
 * (a few hundred characters at the narrowest); laying out the rest of a long paste would be waste.
 */
const GROW_COPY_LENGTH = 2000;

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
    if (event.isComposing) return;
    const update = keyDown(current.current, keyValueOf(event), exercise, performance.now());
    if (update.preventDefault) event.preventDefault();
    if (update.state !== current.current) apply(update);
  });
  useWindowEvent("compositionstart", () => commit(setComposing(current.current, true)));
  useWindowEvent("compositionend", () => commit(setComposing(current.current, false)));
  // A composition whose end never comes must not leave the panel deaf: leaving the window ends it.
  useWindowEvent("blur", () => commit(setComposing(current.current, false)));

  const compact = isCompact(useWindowSize().height);
  const regionRef = useRef<HTMLDivElement>(null);
  const { scale, room: region } = useKeyboardScale(regionRef, panelKeyboardRule);

  const textBoxId = useId();
  const { typedText, lastKeyOk, pending, stats, composing } = state;
  /** Takes in what the box holds now, once nothing is being composed in it. */
  const commitBox = (box: HTMLTextAreaElement) =>
    apply(textBoxEdit(current.current, box.value, exercise, performance.now(), box.selectionEnd));
  const onInput = (event: InputEvent) => {
    const box = event.currentTarget as HTMLTextAreaElement;
    // A composition's intermediate text stays in the box, unconverted, until it is committed.
    if (event.isComposing) commit(setComposing(current.current, true));
    else commitBox(box);
  };
  const onBlur = (event: FocusEvent) => {
    if (current.current.composing) commitBox(event.currentTarget as HTMLTextAreaElement);
  };

  const done = typedText === exercise;
  const now = performance.now();
  const segments = targetSegments(exercise, typedText, pending);
  const hints = keyboardHints(exercise, typedText, pending);
  const percent = progressPercent(exercise, typedText);

  // The buttons let go of the focus once pressed: a focused button would turn the next Enter into
  // another press of it.
  const copy = (event: MouseEvent) => {
    (event.currentTarget as HTMLElement).blur();
    try {
      void navigator.clipboard?.writeText(typedText).catch(() => undefined);
    } catch {
      // No clipboard here: copying is a convenience only.
    }
  };
  const clear = (event: MouseEvent) => {
    (event.currentTarget as HTMLElement).blur();
    commit(clearTyping(current.current));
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
              onClick={clear}
            >
              <TrashIcon size={13} />
              Clear
            </button>
          </div>
        </div>
        {/* The box grows with its text through a hidden copy of it in the same grid cell, so a key
            press never has to measure the box. */}
        <div class="normal-game-textbox-grow" data-text={typedText.slice(0, GROW_COPY_LENGTH)}>
          <textarea
            id={textBoxId}
            class={`normal-game-textbox ${lastKeyOk ? "border-surface-200" : "border-accent-red"}`}
            aria-invalid={lastKeyOk ? undefined : true}
            placeholder="Start typing here..."
            autocapitalize="off"
            autocomplete="off"
            autocorrect="off"
            spellcheck={false}
            rows={compact ? 1 : 2}
            // While a composition runs the box keeps its own text: writing it back would end it.
            value={composing ? undefined : typedText}
            onInput={onInput}
            onCompositionEnd={(event) => commitBox(event.currentTarget)}
            onBlur={onBlur}
          />
        </div>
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
