/**
 * What a keyboard-panel game tells its page frame: the status record behind the status strip,
 * and the last key press as the game judged it (which cap flashes, and in which colour).
 */

/** The last key press as a game judged it. */
export interface TypedFeedback {
  /** The cap that flashes: the press's base key (see `keyTokenOf`), or a game's own token. */
  readonly keyToken: string;
  /** What the press typed (the key value through the layout), or a game's own token. */
  readonly mappedText: string;
  /** The press hit a target. */
  readonly matched: boolean;
}

export type GameStatusState = "menu" | "playing" | "finished";

/** The status a game publishes whenever one of its fields changes. */
export interface GameStatus {
  readonly gameState: GameStatusState;
  /** Whole seconds. */
  readonly timeLeft: number;
  /** Time left in whole percent of the game's length, halves upward. */
  readonly timerPercent: number;
  readonly score: number;
  readonly combo: number;
  readonly lives: number;
  /** The text the highlighted key types; empty while nothing is on screen. */
  readonly nextTarget: string;
  readonly typedFeedback: TypedFeedback | undefined;
  /** Targets that got away. */
  readonly missed: number;
  /** The whole word of the current target, for games whose targets are words; absent otherwise. */
  readonly nextTargetWord?: string;
}

export const GAME_LIVES = 5;

/** What the page frame shows before the game first reports. */
export const initialGameStatus: GameStatus = Object.freeze({
  gameState: "menu",
  timeLeft: 60,
  timerPercent: 100,
  score: 0,
  combo: 0,
  lives: GAME_LIVES,
  nextTarget: "",
  typedFeedback: undefined,
  missed: 0,
});

/** Field by field; feedback records compare by content, so a rebuilt but equal status is no change. */
export function sameGameStatus(a: GameStatus, b: GameStatus): boolean {
  return (
    a.gameState === b.gameState &&
    a.timeLeft === b.timeLeft &&
    a.timerPercent === b.timerPercent &&
    a.score === b.score &&
    a.combo === b.combo &&
    a.lives === b.lives &&
    a.nextTarget === b.nextTarget &&
    sameFeedback(a.typedFeedback, b.typedFeedback) &&
    a.missed === b.missed &&
    a.nextTargetWord === b.nextTargetWord
  );
}

function sameFeedback(a: TypedFeedback | undefined, b: TypedFeedback | undefined): boolean {
  if (a === undefined || b === undefined) return a === b;
  return a.keyToken === b.keyToken && a.mappedText === b.mappedText && a.matched === b.matched;
}
