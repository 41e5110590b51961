import { memo } from "preact/compat";
import { useLayoutEffect, useRef } from "preact/hooks";
import { useComposing, useModel, useWindowEvent, useWindowSize } from "../shell/index";
import {
  KEYBOARD_HEIGHT,
  KEYBOARD_WIDTH,
  codePointCount,
  expectedUnit,
  freshWordTyping,
  keyValueOf,
  minimumRoomHeight,
  pressKey,
  progressPercent,
} from "../typing/index";
import { OnScreenKeyboard, useKeyboardScale } from "../typing/views";
import { LONG_EXERCISE_LENGTH, lessonKeyboardRegionHeight, lessonKeyboardRule } from "./keyboardScale";
import { CompletionMessage, WrongKeyMessage } from "./TypingMessages";
import "./learn.css";

export interface LessonExerciseProps {
  exercise: string;
  /** Given only when a later exercise exists. */
  onNext?: () => void;
  onProgressChange: (percent: number, done: boolean) => void;
}

/** Classes of the code point at `position` of the exercise. */
function charClass(position: number, typedLength: number, done: boolean): string {
  if (done || position < typedLength) return "dict-char dict-char-correct";
  return position === typedLength ? "dict-char dict-char-current" : "dict-char dict-char-pending";
}

/** Scrolls a text box just enough to show its child at `index`. */
function keepInView(box: HTMLElement | null, index: number): void {
  const child = box?.children[Math.min(index, box.children.length - 1)];
  if (!box || !(child instanceof HTMLElement)) return;
  const top = child.offsetTop;
  const bottom = top + child.offsetHeight;
  if (top < box.scrollTop) box.scrollTop = top;
  else if (bottom > box.scrollTop + box.clientHeight) box.scrollTop = bottom - box.clientHeight;
}

/**
 * One exercise typed from the window's keys: the text coloured as it is
 * typed, the next key lit on the keyboard, progress reported to the screen.
 */
function LessonExercisePanel({ exercise, onNext, onProgressChange }: LessonExerciseProps) {
  const [typing, update] = useModel(freshWordTyping);
  const composing = useComposing();

  useWindowEvent("keydown", (event) => {
    let consumed = false;
    let next = false;
    update((state) => {
      const result = pressKey(state, exercise, keyValueOf(event), composing.current || event.isComposing);
      consumed = result.consumed;
      next = result.next;
      return result.state;
    });
    if (consumed) event.preventDefault();
    if (next) onNext?.();
  });

  const percent = progressPercent(typing.typed, exercise);
  const report = useRef(onProgressChange);
  report.current = onProgressChange;
  // Reported before the frame is drawn, so the progress box changes together with the text.
  useLayoutEffect(() => report.current(percent, typing.done), [percent, typing.done]);

  const length = codePointCount(exercise);
  const long = length > LONG_EXERCISE_LENGTH;
  // The keyboard takes what room the card leaves it; the card never gives way to the keyboard.
  const roomRef = useRef<HTMLDivElement>(null);
  const rule = lessonKeyboardRule(useWindowSize().height, length);
  const { scale } = useKeyboardScale(roomRef, rule);

  const typedLength = codePointCount(typing.typed);
  // A long text scrolls inside its box: keep the next character in sight. Measured at the next
  // frame, once every render of this press is in the document, so the frame lays out only once.
  const textRef = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const frame = requestAnimationFrame(() => keepInView(textRef.current, typedLength));
    return () => cancelAnimationFrame(frame);
  }, [typedLength]);
  const cardState = typing.done ? " dict-word-card-done" : typing.lastPressAccepted ? "" : " dict-word-card-error";

  return (
    <div class="learn-exercise karen-font">
      <section class={`dict-word-card learn-word-card${cardState}`}>
        <div class="dict-target">
          <div class="dict-target-label">Type this text</div>
          <div ref={textRef} class={long ? "dict-target-word dict-target-word-long" : "dict-target-word"}>
            {Array.from(exercise, (char, position) => (
              <span key={position} class={charClass(position, typedLength, typing.done)}>
                {char}
              </span>
            ))}
          </div>
        </div>
        {typing.done ? <CompletionMessage nextWhat="exercise" /> : !typing.lastPressAccepted && <WrongKeyMessage />}
      </section>
      <div ref={roomRef} class="learn-keyboard-room" style={{ minHeight: `${minimumRoomHeight(rule)}px` }}>
        <div
          class="learn-keyboard-region"
          role="region"
          aria-label="On-screen keyboard layout"
          style={{ height: `${lessonKeyboardRegionHeight(scale)}px` }}
        >
          <div
            class="learn-keyboard-stage"
            style={{
              width: `${KEYBOARD_WIDTH}px`,
              height: `${KEYBOARD_HEIGHT}px`,
              marginLeft: `${-KEYBOARD_WIDTH / 2}px`,
              transform: `scale(${scale})`,
            }}
          >
            <OnScreenKeyboard currentKey={expectedUnit(typing, exercise)} />
          </div>
        </div>
      </div>
    </div>
  );
}

/** Redrawn only when its own inputs change, not whenever the screen's progress box does. */
export const LessonExercise = memo(LessonExercisePanel);
