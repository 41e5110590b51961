import { StatCard, TimeBar } from "../kit/ui";
import { timePercent } from "../kit/index";
import { GAME_SECONDS, START_LIVES, type FruitGame } from "./fruitNinja";

/** The time stat turns red from this many seconds left, the combo amber from this combo. */
const URGENT_SECONDS = 10;
const HOT_COMBO = 5;

function Hearts({ lives }: { lives: number }) {
  const hearts = [];
  for (let i = 0; i < START_LIVES; i++) {
    hearts.push(
      <span key={i} class={i < lives ? "fn-heart" : "fn-heart fn-heart-lost"}>
        {"\u2665"}
      </span>,
    );
  }
  return (
    <span class="fn-hearts" role="img" aria-label={`${lives} of ${START_LIVES} lives`}>
      {hearts}
    </span>
  );
}

/** The time bar along the card's top edge, then Time, Score, Combo, Lives and Typed. */
export function FruitHud({ game }: { game: FruitGame }) {
  return (
    <section class="fn-hud">
      <TimeBar percent={timePercent(game.timeLeft, GAME_SECONDS)} class="fn-time-track" />
      <div class="fn-stats">
        <StatCard label="Time" value={`${game.timeLeft}s`} valueClass={game.timeLeft <= URGENT_SECONDS ? "text-accent-red" : undefined} />
        <StatCard label="Score" value={String(game.score)} valueClass="text-brand-500" />
        <StatCard label="Combo" value={`${game.combo}x`} valueClass={game.combo >= HOT_COMBO ? "text-amber-500" : undefined} />
        <StatCard label="Lives" value={<Hearts lives={game.lives} />} />
        <StatCard label="Typed" value={game.typed === "" ? "-" : game.typed} valueClass="fn-typed" />
      </div>
    </section>
  );
}
