import type { PoolFigureSource } from "../kit/index";
import { buildWordPool } from "./wordPool";

/** The game has no built-in words: without typable meanings its menu says so. */
export const underwaterGamePoolFigures: PoolFigureSource = (records) => [
  { label: "Underwater sea animal game", size: buildWordPool(records).length, noun: "word", builtIn: false },
];
