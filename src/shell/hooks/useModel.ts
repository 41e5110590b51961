import { useCallback, useRef, useState } from "preact/hooks";

/**
 * A screen model kept in a ref as well as in state: key presses can arrive
 * faster than renders, and each must see the result of the one before it.
 * `update` applies a pure step to the latest model and renders the result.
 */
export function useModel<T>(initial: T | (() => T)): [T, (step: (model: T) => T) => void] {
  const [model, setModel] = useState(initial);
  const latest = useRef(model);
  const update = useCallback((step: (current: T) => T) => {
    const next = step(latest.current);
    if (next === latest.current) return;
    latest.current = next;
    setModel(next);
  }, []);
  return [model, update];
}
