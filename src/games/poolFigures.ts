// Every game's pool figures for the word-list checker: one line per game. Pure modules only, so
// the checker imports no views.
import type { PoolFigure, PoolFigureSource } from "./kit/index";
import { dictionaryGamePoolFigures } from "./dictionary/poolFigures";
import { normalGamePoolFigures } from "./normal/poolFigures";

const sources: readonly PoolFigureSource[] = [normalGamePoolFigures, dictionaryGamePoolFigures];

export function gamePoolFigures(records: readonly unknown[]): PoolFigure[] {
  return sources.flatMap((source) => source(records));
}
