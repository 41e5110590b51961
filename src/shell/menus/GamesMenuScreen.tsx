import { paths } from "../routing/screenPaths";
import { gamesMenuCards } from "./menuCards";
import { SubMenuScreen } from "./SubMenuScreen";

export function GamesMenuScreen() {
  return <SubMenuScreen title="Typing Games" backHref={paths.home} backText="Home" cards={gamesMenuCards} />;
}
