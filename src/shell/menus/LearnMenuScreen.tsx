import { paths } from "../routing/screenPaths";
import { learnMenuCards } from "./menuCards";
import { SubMenuScreen } from "./SubMenuScreen";

export function LearnMenuScreen() {
  return <SubMenuScreen title="Learn" backHref={paths.home} backText="Home" cards={learnMenuCards} />;
}
