import type { ScreenRoute } from "../shell/index";
import { NormalGameScreen } from "./normal/NormalGameScreen";
import { CarRaceScreen } from "./race/CarRaceScreen";

export const gameScreens: ScreenRoute[] = [
  { path: "/game/normal/", component: NormalGameScreen },
  { path: "/game/car/", component: CarRaceScreen },
];
