import { gameScreens } from "../../games/screens";
import { learnScreens } from "../../learn/screens";
import { GamesMenuScreen } from "../menus/GamesMenuScreen";
import { HomeScreen } from "../menus/HomeScreen";
import { LearnMenuScreen } from "../menus/LearnMenuScreen";
import { NotFoundScreen } from "../notFound/NotFoundScreen";
import { notFoundPaths } from "./paths";
import { paths } from "./screenPaths";
import type { ScreenRoute } from "./ScreenRoute";

export const homeRoute: ScreenRoute = { path: paths.home, component: HomeScreen };

/** Every screen that is built; a screen whose module is not registered has no route. */
export const screenMap: readonly ScreenRoute[] = [
  homeRoute,
  { path: paths.learnMenu, component: LearnMenuScreen },
  { path: paths.gamesMenu, component: GamesMenuScreen },
  ...notFoundPaths.map((path) => ({ path, component: NotFoundScreen })),
  ...learnScreens,
  ...gameScreens,
];
