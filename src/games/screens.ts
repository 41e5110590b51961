import { paths, type ScreenRoute } from "../shell/index";
import { NormalGameScreen } from "./normal/NormalGameScreen";
import { CarRaceScreen } from "./race/CarRaceScreen";

export const gameScreens: ScreenRoute[] = [
  { path: paths.normalGame, component: NormalGameScreen },
  { path: paths.carGame, component: CarRaceScreen },
];
