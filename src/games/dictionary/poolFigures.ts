import type { PoolFigureSource } from "../kit/index";
import { dictLevels, dictionaryWords } from "./levels";

/** One pool per level; the game has no built-in words, an empty pool stays empty. */
export const dictionaryGamePoolFigures: PoolFigureSource = (records) => {
  const { pools } = dictionaryWords(records);
  return dictLevels.map(({ level }) => ({
    label: `Dictionary typing game, ${level}`,
    size: pools[level].length,
    noun: "word",
    builtIn: false,
  }));
};
