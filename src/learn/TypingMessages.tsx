import { CheckIcon } from "./icons";

/** The line under a completed text: one sentence with the two key caps that move on. */
export function CompletionMessage({ nextWhat, class: extra }: { nextWhat: "exercise" | "word"; class?: string }) {
  return (
    <p class={extra ? `dict-complete-msg ${extra}` : "dict-complete-msg"} role="status">
      <CheckIcon />
      <span>
        Well done! Press <kbd class="dict-kbd">Enter</kbd> or <kbd class="dict-kbd">Esc</kbd> for next {nextWhat}.
      </span>
    </p>
  );
}

export function WrongKeyMessage() {
  return (
    <p class="dict-error-msg" role="alert">
      Wrong key - try again
    </p>
  );
}
