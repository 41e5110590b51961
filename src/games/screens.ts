import type { ScreenRoute } from "../shell/index";
import { FruitNinjaScreen } from "./fruit-ninja/FruitNinjaScreen";
import { NormalGameScreen } from "./normal/NormalGameScreen";

export const gameScreens: ScreenRoute[] = [
  { path: "/game/normal/", component: NormalGameScreen },
  { path: "/game/fruit-ninja/", component: FruitNinjaScreen },
];
