import type { ScreenRoute } from "../shell/index";
import { DictionaryTypingScreen } from "./DictionaryTypingScreen";
import { LearnTypingScreen } from "./LearnTypingScreen";

export const learnScreens: ScreenRoute[] = [
  { path: "/learn/", component: LearnTypingScreen },
  { path: "/dictionary/learn/", component: DictionaryTypingScreen },
];
