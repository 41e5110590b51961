import { countGraphemes, roundHalfUp } from "../../typing/index";

const MS_PER_MINUTE = 60_000;
/** A standard "word" is five characters. */
const CHARACTERS_PER_WORD = 5;

/**
 * Live figures of one exercise. Immutable: every operation returns a new value, so the panel's
 * state can hold it and tests can step it without a clock.
 */
export class TypingStats {
  static readonly initial = new TypingStats(undefined, undefined, 0);

  private constructor(
    /** Monotonic time at which the typed text first became non-empty. */
    readonly startMs: number | undefined,
    /** Monotonic time at which the typed text first equalled the exercise after the start. */
    readonly endMs: number | undefined,
    /** Wrong keys in this exercise. */
    readonly errors: number,
  ) {}

  recordError(): TypingStats {
    return new TypingStats(this.startMs, this.endMs, this.errors + 1);
  }

  reset(): TypingStats {
    return TypingStats.initial;
  }

  /** Takes the start and end times that a change of the typed text calls for. */
  track(typedText: string, exercise: string, now: number): TypingStats {
    const startMs = this.startMs ?? (typedText !== "" ? now : undefined);
    const endMs =
      this.endMs ?? (startMs !== undefined && typedText === exercise ? now : undefined);
    if (startMs === this.startMs && endMs === this.endMs) return this;
    return new TypingStats(startMs, endMs, this.errors);
  }

  elapsedMs(now: number): number {
    if (this.startMs === undefined) return 0;
    return (this.endMs ?? now) - this.startMs;
  }

  grossWPM(typedText: string, now: number): number {
    const minutes = Math.max(this.elapsedMs(now) / MS_PER_MINUTE, 1 / MS_PER_MINUTE);
    return roundHalfUp(countGraphemes(typedText) / CHARACTERS_PER_WORD / minutes);
  }

  accuracy(typedText: string): number {
    const graphemes = Math.max(countGraphemes(typedText), 1);
    return roundHalfUp(Math.max(0, 100 - (this.errors / graphemes) * 100));
  }
}
