import { paths, type ScreenRoute } from "../shell/index";
import { BirdGameScreen } from "./bird/BirdGameScreen";
import { NormalGameScreen } from "./normal/NormalGameScreen";
import { UnderwaterGameScreen } from "./underwater/UnderwaterGameScreen";

export const gameScreens: ScreenRoute[] = [
  { path: paths.normalGame, component: NormalGameScreen },
  { path: paths.birdGame, component: BirdGameScreen },
  { path: paths.underwaterGame, component: UnderwaterGameScreen },
];
