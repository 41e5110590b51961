// Every game's pool figures for the word-list checker: one line per game. Pure modules only, so
// the checker imports no views.
import type { PoolFigure, PoolFigureSource } from "./kit/index";
import { birdGamePoolFigures } from "./bird/poolFigures";
import { dictionaryGamePoolFigures } from "./dictionary/poolFigures";
import { normalGamePoolFigures } from "./normal/poolFigures";
import { racePoolFigures } from "./race/poolFigures";

const sources: readonly PoolFigureSource[] = [birdGamePoolFigures, dictionaryGamePoolFigures, normalGamePoolFigures, racePoolFigures, fruitNinjaPoolFigures, normalGamePoolFigures, racePoolFigures];
import { fruitNinjaPoolFigures } from "./fruit-ninja/poolFigures";
import { normalGamePoolFigures } from "./normal/poolFigures";
import { racePoolFigures } from "./race/poolFigures";

const sources: readonly PoolFigureSource[] = [birdGamePoolFigures, dictionaryGamePoolFigures, normalGamePoolFigures, racePoolFigures, fruitNinjaPoolFigures, normalGamePoolFigures, racePoolFigures];

export function gamePoolFigures(records: readonly unknown[]): PoolFigure[] {
  return sources.flatMap((source) => source(records));
}
