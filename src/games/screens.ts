import type { ScreenRoute } from "../shell/index";
import { NormalGameScreen } from "./normal/NormalGameScreen";
import { UnderwaterGameScreen } from "./underwater/UnderwaterGameScreen";

export const gameScreens: ScreenRoute[] = [
  { path: "/game/normal/", component: NormalGameScreen },
  { path: "/game/underwater/", component: UnderwaterGameScreen },
];
