import { useLayoutEffect, useState } from "preact/hooks";
import type { RefObject } from "preact";
import { useElementSize } from "../shell/index";
import { fitKeyboardScale, type KeyboardFitRule, type RoomSize } from "./keyboardFit";

export interface KeyboardScale {
  readonly scale: number;
  /** The room's inner size as last measured; 0 x 0 before the first report. */
  readonly room: RoomSize;
}

/**
 * The drawn keyboard's scale for the room behind `room` (its inner size), refitted by the screen's
 * rule whenever the room or the rule changes. Set before the frame is drawn, so the keyboard never
 * shows at a stale scale.
 */
export function useKeyboardScale(room: RefObject<Element | null>, rule: KeyboardFitRule): KeyboardScale {
  const size = useElementSize(room);
  const [scale, setScale] = useState(1);
  const { maxScale, minScale, inset } = rule;
  useLayoutEffect(() => {
    setScale((current) => fitKeyboardScale(current, size, { maxScale, minScale, inset }));
  }, [size.width, size.height, maxScale, minScale, inset]);
  return { scale, room: size };
}
