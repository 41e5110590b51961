import { paths, type ScreenRoute } from "../shell/index";
import { DictionaryGameScreen } from "./dictionary/DictionaryGameScreen";
import { NormalGameScreen } from "./normal/NormalGameScreen";

export const gameScreens: ScreenRoute[] = [
  { path: paths.normalGame, component: NormalGameScreen },
  { path: paths.dictionaryGame, component: DictionaryGameScreen },
];
