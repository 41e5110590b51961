import { useCallback, useLayoutEffect, useRef, useState } from "preact/hooks";
import { useLatest } from "../../shell/hooks/useLatest";

export interface AnimatedModelOptions<T> {
  /**
   * True when `next` differs from the model last rendered only in what `paint` draws (the
   * positions of moving things): then no render is needed.
   */
  readonly onlyMoved: (rendered: T, next: T) => boolean;
  /** Writes the moving parts of `model` straight onto their elements (transforms). */
  readonly paint: (model: T) => void;
}

/**
 * A game model stepped on every display frame. A step that only moves things is painted onto
 * the elements without a render, so a frame costs the step and a few transform writes; any other
 * change renders, and every render is followed by a paint, so new elements start in place.
 * `update` applies a pure step to the latest model (as `useModel` does) and returns the result.
 */
export function useAnimatedModel<T>(
  initial: T | (() => T),
  options: AnimatedModelOptions<T>,
): [T, (step: (model: T) => T) => T] {
  const [shown, setShown] = useState(initial);
  const latest = useRef(shown);
  const rendered = useRef(shown);
  const handlers = useLatest(options);
  const update = useCallback((step: (model: T) => T) => {
    const next = step(latest.current);
    if (next === latest.current) return next;
    latest.current = next;
    if (handlers.current.onlyMoved(rendered.current, next)) {
      handlers.current.paint(next);
    } else {
      rendered.current = next;
      setShown(next);
    }
    return next;
  }, []);
  useLayoutEffect(() => handlers.current.paint(latest.current));
  return [shown, update];
}
