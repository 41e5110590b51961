import { Link } from "../routing/Link";
import { MenuIconDrawing } from "./MenuIcons";
import type { MenuCardData } from "./menuCards";

function MenuCard({ card }: { card: MenuCardData }) {
  return (
    <Link href={card.target} class={`menu-card menu-card-${card.accent}`}>
      <span class={`menu-card-icon menu-card-icon-${card.accent}`}>
        <MenuIconDrawing icon={card.icon} />
      </span>
      <h2 class="menu-card-title">{card.title}</h2>
      <p class="menu-card-desc">{card.description}</p>
    </Link>
  );
}

/** The two-column grid of a menu's link cards. */
export function MenuCards({ cards }: { cards: readonly MenuCardData[] }) {
  return (
    <nav class="menu-cards">
      {cards.map((card) => (
        <MenuCard key={card.target} card={card} />
      ))}
    </nav>
  );
}
