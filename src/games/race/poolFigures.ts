import type { PoolFigureSource } from "../kit/index";
import { builtInRacePools, racePoolsFromDictionary } from "./racePools";
import { raceLevelKeys } from "./raceLevels";

export const racePoolFigures: PoolFigureSource = (records) => {
  const pools = racePoolsFromDictionary(records);
  return raceLevelKeys.map((level) => ({
    label: `Racing car game, ${level}`,
    size: pools[level].length,
    noun: "character",
    builtIn: pools[level] === builtInRacePools[level],
  }));
};
