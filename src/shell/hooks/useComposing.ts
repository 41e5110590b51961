import { useRef } from "preact/hooks";
import type { RefObject } from "preact";
import { useWindowEvent } from "./useWindowEvent";

/** Whether an input-method composition is in progress in the window; its key-downs are not ours. */
export function useComposing(): RefObject<boolean> {
  const composing = useRef(false);
  useWindowEvent("compositionstart", () => {
    composing.current = true;
  });
  useWindowEvent("compositionend", () => {
    composing.current = false;
  });
  return composing;
}
