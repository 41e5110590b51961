import { paths, type ScreenRoute } from "../shell/index";
import { NormalGameScreen } from "./normal/NormalGameScreen";

export const gameScreens: ScreenRoute[] = [
  { path: paths.normalGame, component: NormalGameScreen },
];
