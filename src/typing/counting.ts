/** Number of code points of a text; lengths of targets and typed text are counted this way. */
export function codePointCount(text: string): number {
  return Array.from(text).length;
}

/** Nearest integer, halves upward: how percentages, scores and speeds are shown to the learner. */
export function roundHalfUp(value: number): number {
  return Math.floor(value + 0.5);
}
