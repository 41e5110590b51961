import type { PoolFigureSource } from "../kit/index";
import { builtInPools } from "./builtInPools";
import { poolsFromRecords } from "./fruitPools";
import { difficulties, difficultyKeys } from "./tables";

export const fruitNinjaPoolFigures: PoolFigureSource = (records) => {
  const pools = poolsFromRecords(records);
  return difficultyKeys.map((difficulty) => ({
    label: `Fruit Ninja game, ${difficulties[difficulty].label.toLowerCase()}`,
    size: pools[difficulty].length,
    noun: "character",
    builtIn: pools[difficulty] === builtInPools[difficulty],
  }));
};
