/**
 * Drawing the next item from a pool while avoiding a repeat. Each game states whom a draw must
 * not repeat (the previous text, the current target's text) and how hard it tries.
 */

export interface DrawRule<T> {
  /** True for an item the draw should avoid; without it the first draw stands. */
  readonly repeats?: (item: T) => boolean;
  /**
   * Draws allowed after the first while they keep repeating; the last draw stands even if it
   * repeats. Without a bound the draw goes on until it finds another item, but never past
   * `SAFETY_REDRAWS`, so a pool that offers nothing else or a stuck random source cannot hang.
   */
  readonly maxRedraws?: number;
  /** A pool of one gives its item without consuming a draw (most games); else it is drawn. */
  readonly singleWithoutDraw?: boolean;
}

const SAFETY_REDRAWS = 1000;

/** Index = floor(r × length), r uniform in [0, 1). */
export function drawIndex(length: number, random: () => number): number {
  return Math.min(length - 1, Math.floor(random() * length));
}

/** An item of `pool` by the rule; undefined only for an empty pool. */
export function drawAvoiding<T>(pool: readonly T[], random: () => number, rule: DrawRule<T> = {}): T | undefined {
  if (pool.length === 0) return undefined;
  const single = rule.singleWithoutDraw ?? true;
  if (pool.length === 1 && single) return pool[0];
  const pick = (): T => pool[drawIndex(pool.length, random)] as T;
  let item = pick();
  const repeats = rule.repeats;
  if (repeats === undefined) return item;
  const bounded = rule.maxRedraws !== undefined;
  // Unbounded rules stop at once when nothing else can come up.
  if (!bounded && pool.every(repeats)) return item;
  const limit = rule.maxRedraws ?? SAFETY_REDRAWS;
  for (let redraws = 0; redraws < limit && repeats(item); redraws++) item = pick();
  return item;
}
