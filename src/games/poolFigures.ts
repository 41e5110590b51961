// Every game's pool figures for the word-list checker: one line per game. Pure modules only, so
// the checker imports no views.
import { birdGamePoolFigures } from "./bird/poolFigures";
import { dictionaryGamePoolFigures } from "./dictionary/poolFigures";
import { fruitNinjaPoolFigures } from "./fruit-ninja/poolFigures";
import type { PoolFigure, PoolFigureSource } from "./kit/index";
import { normalGamePoolFigures } from "./normal/poolFigures";
import { racePoolFigures } from "./race/poolFigures";
import { underwaterGamePoolFigures } from "./underwater/poolFigures";

const sources: readonly PoolFigureSource[] = [
  normalGamePoolFigures,
  fruitNinjaPoolFigures,
  dictionaryGamePoolFigures,
  racePoolFigures,
  birdGamePoolFigures,
  underwaterGamePoolFigures,
];

export function gamePoolFigures(records: readonly unknown[]): PoolFigure[] {
  return sources.flatMap((source) => source(records));
}
