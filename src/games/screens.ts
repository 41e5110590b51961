import { paths, type ScreenRoute } from "../shell/index";
import { BirdGameScreen } from "./bird/BirdGameScreen";
import { DictionaryGameScreen } from "./dictionary/DictionaryGameScreen";
import { FruitNinjaScreen } from "./fruit-ninja/FruitNinjaScreen";
import { NormalGameScreen } from "./normal/NormalGameScreen";
import { CarRaceScreen } from "./race/CarRaceScreen";
import { UnderwaterGameScreen } from "./underwater/UnderwaterGameScreen";

export const gameScreens: ScreenRoute[] = [
  { path: paths.normalGame, component: NormalGameScreen },
  { path: paths.fruitGame, component: FruitNinjaScreen },
  { path: paths.dictionaryGame, component: DictionaryGameScreen },
  { path: paths.carGame, component: CarRaceScreen },
  { path: paths.birdGame, component: BirdGameScreen },
  { path: paths.underwaterGame, component: UnderwaterGameScreen },
];
