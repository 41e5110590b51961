import { drawAvoiding } from "../kit/index";

/**
 * A text drawn uniformly from the pool, never the previous one again when the pool offers another.
 * `random` gives r in [0, 1); the index is floor(r * pool length).
 */
export function drawExercise(
  pool: readonly string[],
  previous: string | undefined,
  random: () => number,
): string {
  const repeats = previous === undefined ? undefined : (text: string) => text === previous;
  return drawAvoiding(pool, random, { repeats }) ?? "";
}
