// Line icons shared by the frame and the screens, drawn in the current text colour.
import type { ComponentChildren } from "preact";

export interface LineIconProps {
  /** Width and height in CSS pixels. */
  size: number;
  /** Side of the square drawing area the paths are written in; the stroke is 2 of its units. */
  box: number;
  class?: string;
  children: ComponentChildren;
}

/** The frame every line icon is drawn in: round-capped 2-unit strokes, hidden from assistive technology. */
export function LineIcon({ size, box, class: extra, children }: LineIconProps) {
  return (
    <svg width={size} height={size} viewBox={`0 0 ${box} ${box}`} fill="none" stroke="currentColor" stroke-width="2"
      stroke-linecap="round" stroke-linejoin="round" aria-hidden="true" class={extra}>
      {children}
    </svg>
  );
}

export function ChevronLeftIcon({ size = 16 }: { size?: number }) {
  return <LineIcon size={size} box={16}><path d="M10 3.5 5.5 8l4.5 4.5" /></LineIcon>;
}
