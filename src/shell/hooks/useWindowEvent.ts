import { useLayoutEffect } from "preact/hooks";
import { useLatest } from "./useLatest";

/**
 * Listens to an event of the whole window while the calling component is
 * mounted. The listener is registered once (again only when the type or the
 * options change) and always calls the handler of the latest render. It is
 * registered before the first paint, so a key pressed the moment a screen or
 * panel appears is not lost.
 */
export function useWindowEvent<K extends keyof WindowEventMap>(
  type: K,
  handler: (event: WindowEventMap[K]) => void,
  options?: AddEventListenerOptions,
): void {
  const latest = useLatest(handler);
  const capture = options?.capture ?? false;
  const passive = options?.passive;
  useLayoutEffect(() => {
    const listener = (event: WindowEventMap[K]) => latest.current(event);
    const opts: AddEventListenerOptions = { capture, passive };
    window.addEventListener(type, listener, opts);
    return () => window.removeEventListener(type, listener, opts);
  }, [type, capture, passive]);
}
