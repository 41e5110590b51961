import type { PoolFigureSource } from "../kit/index";
import { builtInExercises } from "./builtInExercises";
import { buildExercisePool } from "./exercisePool";

export const normalGamePoolFigures: PoolFigureSource = (records) => {
  const pool = buildExercisePool(records);
  return [{ label: "Normal typing game", size: pool.length, noun: "text", builtIn: pool === builtInExercises }];
};
