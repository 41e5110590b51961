/**
 * The bird game's fixed tables: the three difficulties, the built-in texts used until the word
 * list has been read, and the six balloon colours.
 */

export type Difficulty = "easy" | "medium" | "hard";

export interface DifficultySettings {
  readonly label: string;
  /** Milliseconds between two spawns. */
  readonly spawnMs: number;
  /** Bird speeds in px per second, drawn uniformly between the two. */
  readonly speedMin: number;
  readonly speedMax: number;
}

export const difficulties: Readonly<Record<Difficulty, DifficultySettings>> = {
  easy: { label: "Easy", spawnMs: 1500, speedMin: 70, speedMax: 95 },
  medium: { label: "Medium", spawnMs: 1050, speedMin: 95, speedMax: 128 },
  hard: { label: "Hard", spawnMs: 780, speedMin: 125, speedMax: 170 },
};

/** The menu's order. */
export const difficultyOrder: readonly Difficulty[] = ["easy", "medium", "hard"];

export type BirdPools = Readonly<Record<Difficulty, readonly string[]>>;

const easy = [
  "\u1000",
  "\u1001",
  "\u1002",
  "\u1004",
  "\u1005",
  "\u100A",
  "\u1010",
  "\u1014",
  "\u1015",
  "\u1016",
  "\u1018",
  "\u1019",
  "\u101C",
];
const medium = [...easy, "\u1066", "\u1065", "\u100E", "\u104A", "\u104B"];
const hard = [
  ...medium,
  "\u1016\u103B\u102D\u1069\u1037",
  "\u1014\u102E\u106A",
  "\u101B\u103D\u103E",
  "\u1017\u102F",
  "\u103E\u1030",
];

/** Single key outputs: 13, 18 and 23 texts. */
export const builtInPools: BirdPools = { easy, medium, hard };

/** A balloon's fill, a gradient from top to bottom, and its border. */
export interface BalloonColour {
  readonly from: string;
  readonly to: string;
  readonly border: string;
}

export const balloonColours: readonly BalloonColour[] = [
  { from: "#fde047", to: "#eab308", border: "#eab308" },
  { from: "#f9a8d4", to: "#ec4899", border: "#ec4899" },
  { from: "#c4b5fd", to: "#8b5cf6", border: "#8b5cf6" },
  { from: "#7dd3fc", to: "#a5b4fc", border: "#818cf8" },
  { from: "#67e8f9", to: "#06b6d4", border: "#06b6d4" },
  { from: "#6ee7b7", to: "#10b981", border: "#10b981" },
];
