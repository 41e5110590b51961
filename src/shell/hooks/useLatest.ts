import { useRef } from "preact/hooks";
import type { RefObject } from "preact";

// Keeps the newest value in a ref so listeners and timers registered once
// still call the handler from the latest render.
export function useLatest<T>(value: T): RefObject<T> {
  const ref = useRef(value);
  ref.current = value;
  return ref;
}
