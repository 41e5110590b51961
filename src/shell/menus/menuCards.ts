// The link cards of the three menu screens, in the order they are shown.
import { paths } from "../routing/screenPaths";

export type MenuAccent = "blue" | "amber" | "emerald" | "rose" | "violet" | "cyan";

export type MenuIcon =
  | "page"
  | "checkSquare"
  | "openBook"
  | "clock"
  | "fruitSlice"
  | "bookStar"
  | "carSpark"
  | "balloonBird"
  | "fishBubbles";

export interface MenuCardData {
  accent: MenuAccent;
  icon: MenuIcon;
  title: string;
  description: string;
  target: string;
}

const structuredLessons = "Practice with structured lessons from beginner to expert level";

export const homeCards: readonly MenuCardData[] = [
  { accent: "rose", icon: "page", title: "Learn Typing", description: structuredLessons, target: paths.learnMenu },
  {
    accent: "amber",
    icon: "checkSquare",
    title: "Typing Game",
    description: "Challenge yourself with timed games and interactive typing fun",
    target: paths.gamesMenu,
  },
];

export const learnMenuCards: readonly MenuCardData[] = [
  { accent: "blue", icon: "page", title: "Learn Typing", description: structuredLessons, target: paths.learnTyping },
  {
    accent: "emerald",
    icon: "openBook",
    title: "Dictionary Typing",
    description: "Learn real Velmora words with English meanings",
    target: paths.dictionaryTyping,
  },
];

export const gamesMenuCards: readonly MenuCardData[] = [
  {
    accent: "emerald",
    icon: "clock",
    title: "Normal Typing Game",
    description: "Classic 60-second timed challenge with scoring and progress tracking",
    target: paths.normalGame,
  },
  {
    accent: "rose",
    icon: "fruitSlice",
    title: "Fruit Ninja Typing",
    description: "Slice flying characters by typing them before they disappear",
    target: paths.fruitGame,
  },
  {
    accent: "blue",
    icon: "bookStar",
    title: "Dictionary Typing Game",
    description: "Type dictionary words against the clock with scoring and streaks",
    target: paths.dictionaryGame,
  },
  {
    accent: "violet",
    icon: "carSpark",
    title: "Racing Car Typing",
    description: "Race against an AI car with 4 difficulty levels",
    target: paths.carGame,
  },
  {
    accent: "cyan",
    icon: "balloonBird",
    title: "Bird Typing",
    description: "Type balloon letters before birds reach the left side",
    target: paths.birdGame,
  },
  {
    accent: "blue",
    icon: "fishBubbles",
    title: "Underwater Sea Animal Typing",
    description: "Type Velmora dictionary words to catch moving sea animals",
    target: paths.underwaterGame,
  },
];
