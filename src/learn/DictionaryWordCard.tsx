import { CheckCircleIcon, ClockIcon } from "./icons";
import { CompletionMessage, WrongKeyMessage } from "./TypingMessages";
import { codePointCount, progressPercent, type WordTypingState } from "../typing/index";

interface DictionaryWordCardProps {
  target: string;
  typing: WordTypingState;
  compact: boolean;
}

function boxClass(position: number, typedLength: number): string {
  if (position < typedLength) return "dict-char-box dict-char-box-correct";
  return position === typedLength ? "dict-char-box dict-char-box-current" : "dict-char-box dict-char-box-pending";
}

/** The word being typed: one box per code point, what has been typed, and how far along it is. */
export function DictionaryWordCard({ target, typing, compact }: DictionaryWordCardProps) {
  const length = codePointCount(target);
  const matched = codePointCount(typing.typed);
  const cardState = typing.done ? " dict-word-card-done" : typing.lastPressAccepted ? "" : " dict-word-card-error";
  return (
    <section class={`dict-word-card dict-word-card-alt${compact ? " dict-compact" : ""}${cardState}`}>
      <div class="dict-card-header">
        <span class="dict-card-title">
          <span class="dict-live-dot" aria-hidden="true" />
          Target Word
        </span>
        <span class="dict-card-percent">{progressPercent(typing.typed, target)}%</span>
      </div>
      <div class="dict-target-alt">
        <span class="dict-target-pill">Type this word</span>
        <div class="dict-target-word-alt">
          {Array.from(target, (char, position) => (
            <span key={position} class={boxClass(position, matched)}>
              {char}
            </span>
          ))}
        </div>
      </div>
      <div class="dict-input-display">
        {typing.typed === "" ? (
          <span class="dict-input-placeholder">Start typing...</span>
        ) : (
          <span class="dict-input-text">{typing.typed}</span>
        )}
      </div>
      <div class="dict-stats-row">
        <span class="dict-stat-badge dict-stat-badge-primary">
          <ClockIcon />
          {length} chars
        </span>
        <span class={typing.done ? "dict-stat-badge dict-stat-badge-success" : "dict-stat-badge"}>
          <CheckCircleIcon />
          {matched} / {length}
        </span>
      </div>
      {typing.done ? (
        <CompletionMessage nextWhat="word" class="dict-complete-msg-small" />
      ) : (
        !typing.lastPressAccepted && <WrongKeyMessage />
      )}
    </section>
  );
}
