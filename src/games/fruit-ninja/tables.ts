/**
 * The fruit game's fixed tables: difficulties, fruit speeds, fruit colours and the slash
 * particles, and the spawn interval they give.
 */
import { roundHalfUp } from "../../typing/index";

export type Difficulty = "easy" | "medium" | "hard";
export type Speed = "slow" | "normal" | "fast" | "veryFast";

export interface DifficultyLevel {
  readonly label: string;
  readonly baseSpawnIntervalMs: number;
  readonly pointsPerSlice: number;
  readonly description: string;
}

export const difficulties: Readonly<Record<Difficulty, DifficultyLevel>> = {
  easy: {
    label: "Easy",
    baseSpawnIntervalMs: 1400,
    pointsPerSlice: 10,
    description: "Single characters only, slower spawn rate. 5 lives.",
  },
  medium: {
    label: "Medium",
    baseSpawnIntervalMs: 1000,
    pointsPerSlice: 15,
    description: "Includes numbers and rare characters, moderate speed.",
  },
  hard: {
    label: "Hard",
    baseSpawnIntervalMs: 700,
    pointsPerSlice: 20,
    description: "Composite characters, fast spawning. Expert mode!",
  },
};

export const difficultyKeys: readonly Difficulty[] = ["easy", "medium", "hard"];

export interface SpeedSetting {
  readonly label: string;
  readonly spawnMultiplier: number;
  readonly motionMultiplier: number;
  readonly description: string;
}

export const speeds: Readonly<Record<Speed, SpeedSetting>> = {
  slow: {
    label: "Slow",
    spawnMultiplier: 0.6,
    motionMultiplier: 0.72,
    description: "Much slower fruit spawn and movement. Best for beginners.",
  },
  normal: { label: "Normal", spawnMultiplier: 1, motionMultiplier: 1, description: "Balanced fruit spawn speed." },
  fast: {
    label: "Fast",
    spawnMultiplier: 1.3,
    motionMultiplier: 1.12,
    description: "More fruits come quickly. Better for practice.",
  },
  veryFast: {
    label: "Very Fast",
    spawnMultiplier: 1.6,
    motionMultiplier: 1.25,
    description: "High intensity mode with rapid spawns.",
  },
};

export const speedKeys: readonly Speed[] = ["slow", "normal", "fast", "veryFast"];

/** No setting may spawn faster than this. */
const MIN_SPAWN_INTERVAL_MS = 250;

export function spawnIntervalMs(difficulty: Difficulty, speed: Speed): number {
  const interval = difficulties[difficulty].baseSpawnIntervalMs / speeds[speed].spawnMultiplier;
  return Math.max(MIN_SPAWN_INTERVAL_MS, roundHalfUp(interval));
}

export type FruitColor = "rose" | "amber" | "emerald" | "cyan" | "violet" | "pink" | "blue" | "orange";

/** Drawn by index, so the order matters: each fruit is a gradient from `from` (top left) to `to`. */
export const fruitColors: readonly { readonly name: FruitColor; readonly from: string; readonly to: string }[] = [
  { name: "rose", from: "#fb7185", to: "#e11d48" },
  { name: "amber", from: "#fbbf24", to: "#d97706" },
  { name: "emerald", from: "#34d399", to: "#059669" },
  { name: "cyan", from: "#22d3ee", to: "#0891b2" },
  { name: "violet", from: "#a78bfa", to: "#7c3aed" },
  { name: "pink", from: "#f472b6", to: "#db2777" },
  { name: "blue", from: "#60a5fa", to: "#2563eb" },
  { name: "orange", from: "#fb923c", to: "#ea580c" },
];

/** Where the six particles of a slash fly, in px (x right, y down). */
export const particleOffsets: readonly (readonly [number, number])[] = [
  [36, 0],
  [22, 30],
  [-22, 30],
  [-36, 0],
  [-22, -30],
  [22, -30],
];
