/** Nearest integer, halves upward, for the non-negative figures shown to the player. */
export function roundHalfUp(value: number): number {
  return Math.floor(value + 0.5);
}
