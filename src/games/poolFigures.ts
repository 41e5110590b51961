// Every game's pool figures for the word-list checker: one line per game. Pure modules only, so
// the checker imports no views.
import type { PoolFigure, PoolFigureSource } from "./kit/index";
import { birdGamePoolFigures } from "./bird/poolFigures";
import { normalGamePoolFigures } from "./normal/poolFigures";
import { underwaterGamePoolFigures } from "./underwater/poolFigures";

const sources: readonly PoolFigureSource[] = [normalGamePoolFigures, birdGamePoolFigures, underwaterGamePoolFigures];

export function gamePoolFigures(records: readonly unknown[]): PoolFigure[] {
  return sources.flatMap((source) => source(records));
}
