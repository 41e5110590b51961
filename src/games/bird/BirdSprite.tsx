import { memo } from "preact/compat";
import { codePointCount } from "../../typing/index";
import type { BalloonColour } from "./birdData";

export interface BirdSpriteProps {
  char: string;
  color: BalloonColour;
}

/** The bird itself, in a 120 x 80 drawing scaled into the bottom of the sprite. */
function BirdDrawing() {
  return (
    <svg class="bird-body" viewBox="0 0 120 80" aria-hidden="true">
      <g stroke="#1f2937">
        <ellipse cx="56" cy="48" rx="42" ry="27" fill="#f8fafc" stroke-width="4" />
        <circle cx="32" cy="43" r="15" fill="#f8fafc" stroke-width="4" />
        <circle cx="34" cy="42" r="6" fill="#111827" stroke="none" />
        <circle cx="34" cy="42" r="2.5" fill="#f8fafc" stroke="none" />
        <path d="M12 47 24 40 24 53Z" fill="#facc15" stroke-width="3" stroke-linejoin="round" />
        <path d="M74 39C88 24 106 30 108 36C109 43 93 58 74 49" fill="#f8fafc" stroke-width="4" stroke-linecap="round" />
        <path d="M44 20C48 15 56 15 60 20L56 28 47 28Z" fill="#ef4444" stroke-width="3" stroke-linejoin="round" />
      </g>
    </svg>
  );
}

/**
 * One bird under its balloon, in a box of 78 x 152 px (88 x 170 from a 1280 px window width,
 * 96 x 186 from 1536 px). Memoised: a moving bird redraws only its position, which its holder sets.
 */
export const BirdSprite = memo(function BirdSprite({ char, color }: BirdSpriteProps) {
  const textClass = codePointCount(char) === 1 ? "bird-text bird-text-single" : "bird-text";
  return (
    <div class="bird-sprite">
      <div
        class="bird-balloon"
        style={{ background: `linear-gradient(to bottom, ${color.from}, ${color.to})`, borderColor: color.border }}
      >
        <span class="bird-balloon-bar" />
        <span class="bird-balloon-dot" />
        <span class={textClass}>{char}</span>
      </div>
      <span class="bird-knot" />
      <span class="bird-string" />
      <BirdDrawing />
    </div>
  );
});
