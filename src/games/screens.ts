import type { ScreenRoute } from "../shell/index";
import { NormalGameScreen } from "./normal/NormalGameScreen";

export const gameScreens: ScreenRoute[] = [{ path: "/game/normal/", component: NormalGameScreen }];
