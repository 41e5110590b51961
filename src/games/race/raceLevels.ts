/**
 * The four difficulty levels of the race and the texts the menu shows for them. Gains, speeds,
 * variances and penalties are percentage points of the track.
 */

export type RaceLevelKey = "beginner" | "easy" | "medium" | "hard";

export type RaceLevelColor = "emerald" | "blue" | "amber" | "rose";

export interface RaceLevel {
  readonly label: string;
  readonly emoji: string;
  readonly description: string;
  readonly color: RaceLevelColor;
  /** Seconds. */
  readonly timeLimit: number;
  /** Progress of one correct key before the streak bonus. */
  readonly playerGain: number;
  /** The computer car's least progress per step. */
  readonly aiSpeed: number;
  /** The most the computer car adds to `aiSpeed` in one step. */
  readonly aiVariance: number;
  /** Progress a wrong key takes back. */
  readonly wrongPenalty: number;
}

/** Menu order. */
export const raceLevelKeys: readonly RaceLevelKey[] = ["beginner", "easy", "medium", "hard"];

export const raceLevels: Readonly<Record<RaceLevelKey, RaceLevel>> = {
  beginner: {
    label: "Beginner",
    emoji: "\u{1F423}",
    description: "Single characters, slower AI opponent",
    color: "emerald",
    timeLimit: 75,
    playerGain: 10,
    aiSpeed: 0.32,
    aiVariance: 0.18,
    wrongPenalty: 0,
  },
  easy: {
    label: "Easy",
    emoji: "\u{1F699}",
    description: "Short combos, balanced racing",
    color: "blue",
    timeLimit: 70,
    playerGain: 9,
    aiSpeed: 0.45,
    aiVariance: 0.22,
    wrongPenalty: 1.5,
  },
  medium: {
    label: "Medium",
    emoji: "\u{1F3CE}\uFE0F",
    description: "Complex graphemes, faster AI",
    color: "amber",
    timeLimit: 62,
    playerGain: 8,
    aiSpeed: 0.58,
    aiVariance: 0.28,
    wrongPenalty: 2.5,
  },
  hard: {
    label: "Hard",
    emoji: "\u{1F680}",
    description: "Expert patterns, relentless AI",
    color: "rose",
    timeLimit: 55,
    playerGain: 7,
    aiSpeed: 0.72,
    aiVariance: 0.34,
    wrongPenalty: 3.5,
  },
};

/** How the menu rates the computer car: by its least speed per step. */
export function aiRating(level: RaceLevel): "Slow" | "Medium" | "Fast" {
  if (level.aiSpeed < 0.5) return "Slow";
  if (level.aiSpeed < 0.65) return "Medium";
  return "Fast";
}

/** "None", or the progress a wrong key costs as "-1.5%". */
export function penaltyText(level: RaceLevel): string {
  return level.wrongPenalty === 0 ? "None" : `-${level.wrongPenalty}%`;
}

export function timeLimitText(level: RaceLevel): string {
  return `${level.timeLimit}s`;
}
