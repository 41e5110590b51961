import { PageTopBar } from "../layout/PageTopBar";
import type { MenuCardData } from "./menuCards";
import { MenuCards } from "./MenuCards";

/** A menu below the home screen: top bar, then its cards in the tighter screen layout. */
export function SubMenuScreen(props: { title: string; backHref: string; backText: string; cards: readonly MenuCardData[] }) {
  return (
    <div class="screen-page">
      <PageTopBar backHref={props.backHref} backText={props.backText} title={props.title} />
      <div class="menu-page">
        <div class="menu-page-inner">
          <MenuCards cards={props.cards} />
        </div>
      </div>
    </div>
  );
}
