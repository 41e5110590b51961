import type { PoolFigureSource } from "../kit/index";
import { builtInPools, difficulties, difficultyOrder } from "./birdData";
import { birdPoolsFromRecords } from "./birdPools";

export const birdGamePoolFigures: PoolFigureSource = (records) => {
  const pools = birdPoolsFromRecords(records);
  return difficultyOrder.map((difficulty) => ({
    label: `Bird typing game, ${difficulties[difficulty].label.toLowerCase()}`,
    size: pools[difficulty].length,
    noun: "text",
    builtIn: pools[difficulty] === builtInPools[difficulty],
  }));
};
