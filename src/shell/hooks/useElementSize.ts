import { useLayoutEffect, useState } from "preact/hooks";
import type { RefObject } from "preact";
import type { Size } from "./useWindowSize";

/**
 * The content-box size of the element behind `ref`, measured by a
 * ResizeObserver from mount until unmount; { 0, 0 } before the first report.
 */
export function useElementSize(ref: RefObject<Element | null>): Size {
  const [size, setSize] = useState<Size>({ width: 0, height: 0 });
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return undefined;
    const observer = new ResizeObserver((entries) => {
      const entry = entries[entries.length - 1];
      if (!entry) return;
      const { width, height } = entry.contentRect;
      setSize((prev) => (prev.width === width && prev.height === height ? prev : { width, height }));
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [ref.current]);
  return size;
}
