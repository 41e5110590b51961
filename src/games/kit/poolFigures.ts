/**
 * What a game tells the word-list checker about the pools it builds from a list: one line per
 * pool, with its size and whether the built-in content stands in for it.
 */
export interface PoolFigure {
  /** The game, and the pool or level where a game has several ("Racing car game, easy"). */
  readonly label: string;
  readonly size: number;
  /** What the pool holds, singular ("text", "word", "character"). */
  readonly noun: string;
  /** True when the list gives the pool nothing and the game's built-in content stands in. */
  readonly builtIn: boolean;
}

export type PoolFigureSource = (records: readonly unknown[]) => readonly PoolFigure[];
