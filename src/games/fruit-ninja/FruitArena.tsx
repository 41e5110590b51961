import { memo } from "preact/compat";
import type { Fruit, Slash, Star } from "./fruitNinja";
import { fruitColors, particleOffsets, type FruitColor } from "./tables";

const gradients: Readonly<Record<FruitColor, string>> = Object.fromEntries(
  fruitColors.map(({ name, from, to }) => [name, `linear-gradient(to bottom right, ${from}, ${to})`]),
) as Record<FruitColor, string>;

/**
 * The fruit elements by id and the arena's width: a display frame moves the fruits by writing
 * their transforms here, with no render and nothing that makes the browser lay out the page.
 */
export class FruitPainter {
  private readonly elements = new Map<number, HTMLElement>();
  arenaWidth = 0;

  attach(id: number, element: HTMLElement | null): void {
    if (element === null) this.elements.delete(id);
    else this.elements.set(id, element);
  }

  paint(fruits: readonly Fruit[]): void {
    const scale = this.arenaWidth / 100;
    for (const fruit of fruits) {
      const element = this.elements.get(fruit.id);
      if (element !== undefined) {
        element.style.transform = `translate(${fruit.x * scale}px, ${fruit.y}px) translate(-50%, -50%)`;
      }
    }
  }
}

// Stars and fruit words only render when they come and go; their positions never pass through here.
const Stars = memo(function Stars({ stars }: { stars: readonly Star[] }) {
  return (
    <>
      {stars.map((star) => (
        <span key={star.id} class="fn-star" style={{ left: `${star.left}%`, top: `${star.top}%` }} />
      ))}
    </>
  );
});

const FruitWord = memo(function FruitWord({ id, char, color, painter }: { id: number; char: string; color: FruitColor; painter: FruitPainter }) {
  return (
    <div class="fn-word fn-word-active" style={{ background: gradients[color] }} ref={(element) => painter.attach(id, element)}>
      {char}
    </div>
  );
});

const SlashMark = memo(function SlashMark({ slash }: { slash: Slash }) {
  return (
    <div class="fn-slash" style={{ left: `${slash.x}%`, top: `${slash.y}px` }}>
      <span class="fn-slash-char">{slash.char}</span>
      {particleOffsets.map(([px, py], index) => (
        <span key={index} class="fn-particle" style={{ "--px": `${px}px`, "--py": `${py}px` }} />
      ))}
    </div>
  );
});

interface FruitArenaProps {
  arena: { current: HTMLDivElement | null };
  painter: FruitPainter;
  stars: readonly Star[];
  fruits: readonly Fruit[];
  slashes: readonly Slash[];
  combo: number;
}

/** Shown from a combo of 3. */
const COMBO_BADGE_FROM = 3;

/** The dark arena: stars at the back, then the fruits, the slashes and the combo badge. */
export function FruitArena({ arena, painter, stars, fruits, slashes, combo }: FruitArenaProps) {
  return (
    <div class="fn-arena" ref={arena}>
      <Stars stars={stars} />
      {fruits.map((fruit) => (
        <FruitWord key={fruit.id} id={fruit.id} char={fruit.char} color={fruit.color} painter={painter} />
      ))}
      {slashes.map((slash) => (
        <SlashMark key={slash.id} slash={slash} />
      ))}
      {combo >= COMBO_BADGE_FROM && (
        <div class="fn-combo-anchor">
          <span class="fn-combo-badge animate-bounce">{`${combo}x COMBO!`}</span>
        </div>
      )}
    </div>
  );
}
