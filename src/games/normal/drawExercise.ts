/**
 * A text drawn uniformly from the pool, never the previous one again when the pool offers another.
 * `random` gives r in [0, 1); the index is floor(r * pool length).
 */
export function drawExercise(
  pool: readonly string[],
  previous: string | undefined,
  random: () => number,
): string {
  if (pool.length === 1) return pool[0] ?? "";
  const pick = (): string => pool[Math.floor(random() * pool.length)] ?? "";
  let text = pick();
  if (previous === undefined || pool.every((candidate) => candidate === previous)) return text;
  while (text === previous) text = pick();
  return text;
}
