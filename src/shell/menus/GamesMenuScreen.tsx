import { gamesMenuCards } from "./menuCards";
import { SubMenuScreen } from "./SubMenuScreen";

export function GamesMenuScreen() {
  return <SubMenuScreen title="Typing Games" backHref="/" backText="Home" cards={gamesMenuCards} />;
}
