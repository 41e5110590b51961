/** Points for a completed word and the accuracy on the result card. */
import { roundHalfUp } from "../../typing/index";

const BASE_POINTS = 10;
const MAX_LENGTH_BONUS = 5;
const MAX_STREAK_BONUS = 5;

/**
 * 10, plus the meaning's length in code points up to 5, plus one point per two words of the
 * streak the word extends (the streak before it), up to 5.
 */
export function wordPoints(length: number, streakBefore: number): number {
  return BASE_POINTS + Math.min(MAX_LENGTH_BONUS, length) + Math.min(MAX_STREAK_BONUS, Math.floor(streakBefore / 2));
}

/** Words over words plus wrong keys, in whole percent rounded half up; 0 before anything happened. */
export function accuracyPercent(wordsTyped: number, wrongKeys: number): number {
  const attempts = wordsTyped + wrongKeys;
  if (attempts === 0) return 0;
  return roundHalfUp((wordsTyped / attempts) * 100);
}
