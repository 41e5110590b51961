import { learnMenuCards } from "./menuCards";
import { SubMenuScreen } from "./SubMenuScreen";

export function LearnMenuScreen() {
  return <SubMenuScreen title="Learn" backHref="/" backText="Home" cards={learnMenuCards} />;
}
