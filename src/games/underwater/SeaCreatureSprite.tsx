import type { JSX } from "preact";
import { memo } from "preact/compat";
import { useLayoutEffect, useRef } from "preact/hooks";
import { codePointCount } from "../../typing/index";
import { animalPalette, type AnimalColours, type AnimalVariant } from "./seaLife";
import { highlightTokens } from "./tokenHighlights";
import { SPRITE_WIDTH, type SeaCreature } from "./underwaterGame";

/** Words longer than this many code points are written smaller, so they stay near their animal. */
const LONG_WORD = 7;
const OUTLINE = 4;
const EYE = "#111827";

function Fish({ fill, stroke, accent }: AnimalColours) {
  return (
    <>
      <ellipse cx="86" cy="50" rx="58" ry="31" fill={fill} stroke={stroke} stroke-width={OUTLINE} />
      <polygon points="137,50 172,28 172,72" fill={fill} stroke={stroke} stroke-width={OUTLINE} stroke-linejoin="round" />
      <ellipse cx="42" cy="48" rx="9" ry="9" fill="#ffffff" />
      <circle cx="42" cy="48" r="4" fill={EYE} />
      <ellipse cx="76" cy="38" rx="20" ry="9" fill={accent} />
    </>
  );
}

function Turtle({ fill, stroke, accent }: AnimalColours) {
  return (
    <>
      <ellipse cx="88" cy="52" rx="52" ry="30" fill={fill} stroke={stroke} stroke-width={OUTLINE} />
      <circle cx="40" cy="52" r="16" fill={fill} stroke={stroke} stroke-width={OUTLINE} />
      <circle cx="38" cy="50" r="5" fill={EYE} />
      <ellipse cx="98" cy="52" rx="20" ry="12" fill={accent} />
      <ellipse cx="116" cy="72" rx="10" ry="7" fill={fill} />
      <ellipse cx="74" cy="76" rx="10" ry="7" fill={fill} />
    </>
  );
}

/** Tentacles: x, and the y each reaches down to from the bell's rim at 66. */
const TENTACLES: readonly (readonly [number, number])[] = [
  [56, 86],
  [72, 90],
  [90, 88],
  [108, 92],
  [124, 86],
];

function Jelly({ fill, stroke }: AnimalColours) {
  return (
    <>
      <path
        d="M40 66 C42 36 62 20 90 20 C118 20 138 36 140 66 L40 66"
        fill={fill}
        stroke={stroke}
        stroke-width={OUTLINE}
        stroke-linejoin="round"
      />
      {TENTACLES.map(([x, bottom]) => (
        <line key={x} x1={x} y1="66" x2={x} y2={bottom} stroke={stroke} stroke-width={OUTLINE} stroke-linecap="round" />
      ))}
      <circle cx="76" cy="48" r="5" fill={EYE} />
      <circle cx="104" cy="48" r="5" fill={EYE} />
    </>
  );
}

const ANIMALS: Readonly<Record<AnimalVariant, (colours: AnimalColours) => JSX.Element>> = {
  fish: Fish,
  turtle: Turtle,
  jelly: Jelly,
};

interface SpriteBodyProps {
  tokens: readonly string[];
  word: string;
  progress: number;
  colorIndex: number;
  variant: AnimalVariant;
  target: boolean;
}

// The label and the drawing change only with progress and the target mark, not with position,
// so frames that only move the animal leave them alone.
const SpriteBody = memo(function SpriteBody({ tokens, word, progress, colorIndex, variant, target }: SpriteBodyProps) {
  const Animal = ANIMALS[variant];
  const colours = animalPalette[colorIndex % animalPalette.length] as AnimalColours;
  const size = codePointCount(word) > LONG_WORD ? "uw-word-long" : "uw-word-short";
  const wordRef = useRef<HTMLSpanElement>(null);
  useLayoutEffect(() => {
    const text = wordRef.current?.firstChild;
    return text instanceof Text ? highlightTokens(text, tokens, progress) : undefined;
  }, [tokens, progress]);
  return (
    <>
      <div class={target ? "uw-label uw-label-target" : "uw-label"}>
        <span ref={wordRef} class={`uw-word karen-font ${size}`}>
          {word}
        </span>
      </div>
      <svg class="uw-animal" viewBox="0 0 180 96" preserveAspectRatio="xMidYMid meet" aria-hidden="true">
        <Animal {...colours} />
      </svg>
    </>
  );
});

export interface SeaCreatureSpriteProps {
  creature: SeaCreature;
  target: boolean;
}

/**
 * One animal with its word: a 152 × 126 box whose top sits at `y` and whose centre at `x`,
 * placed by a transform so that moving it lays nothing out again.
 */
export function SeaCreatureSprite({ creature, target }: SeaCreatureSpriteProps) {
  const { x, y } = creature;
  return (
    <div
      class="uw-creature"
      style={{ transform: `translate3d(${x - SPRITE_WIDTH / 2}px, ${y}px, 0)` }}
      data-target={target ? "" : undefined}
      data-variant={creature.variant}
    >
      <SpriteBody
        tokens={creature.tokens}
        word={creature.word}
        progress={creature.progress}
        colorIndex={creature.colorIndex}
        variant={creature.variant}
        target={target}
      />
    </div>
  );
}
