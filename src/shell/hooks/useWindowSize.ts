import { useState } from "preact/hooks";
import { useWindowEvent } from "./useWindowEvent";

export interface Size {
  width: number;
  height: number;
}

function windowSize(): Size {
  return { width: window.innerWidth, height: window.innerHeight };
}

/** The window's inner size, updated on every resize. */
export function useWindowSize(): Size {
  const [size, setSize] = useState(windowSize);
  useWindowEvent("resize", () => {
    const next = windowSize();
    setSize((prev) => (prev.width === next.width && prev.height === next.height ? prev : next));
  });
  return size;
}
