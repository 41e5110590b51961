import type { ScreenRoute } from "../shell/index";
import { BirdGameScreen } from "./bird/BirdGameScreen";
import { NormalGameScreen } from "./normal/NormalGameScreen";

export const gameScreens: ScreenRoute[] = [
  { path: "/game/normal/", component: NormalGameScreen },
  { path: "/game/bird/", component: BirdGameScreen },
];
