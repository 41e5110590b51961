import { paths, type ScreenRoute } from "../shell/index";
import { DictionaryTypingScreen } from "./DictionaryTypingScreen";
import { LearnTypingScreen } from "./LearnTypingScreen";

export const learnScreens: ScreenRoute[] = [
  { path: paths.learnTyping, component: LearnTypingScreen },
  { path: paths.dictionaryTyping, component: DictionaryTypingScreen },
];
