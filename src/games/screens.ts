import type { ScreenRoute } from "../shell/index";
import { DictionaryGameScreen } from "./dictionary/DictionaryGameScreen";
import { NormalGameScreen } from "./normal/NormalGameScreen";

export const gameScreens: ScreenRoute[] = [
  { path: "/game/normal/", component: NormalGameScreen },
  { path: "/game/dictionary/", component: DictionaryGameScreen },
];
