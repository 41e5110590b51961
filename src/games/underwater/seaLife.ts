/** The fixed tables of the sea-animal game: difficulties, the animals' palette and their kinds. */

export type Difficulty = "easy" | "medium" | "hard";

export interface DifficultySettings {
  readonly label: string;
  /** Time between two spawns. */
  readonly spawnMs: number;
  /** Speed range of the animals, px per second. */
  readonly speedMin: number;
  readonly speedMax: number;
}

/** Difficulty changes only timing and speed; every level draws from the same words. */
export const difficulties: Readonly<Record<Difficulty, DifficultySettings>> = {
  easy: { label: "Easy", spawnMs: 1700, speedMin: 56, speedMax: 84 },
  medium: { label: "Medium", spawnMs: 1250, speedMin: 74, speedMax: 108 },
  hard: { label: "Hard", spawnMs: 950, speedMin: 96, speedMax: 132 },
};

export const difficultyOrder: readonly Difficulty[] = ["easy", "medium", "hard"];

export interface AnimalColours {
  readonly fill: string;
  readonly stroke: string;
  readonly accent: string;
}

export const animalPalette: readonly AnimalColours[] = [
  { fill: "#22d3ee", stroke: "#0f766e", accent: "#ecfeff" },
  { fill: "#f472b6", stroke: "#9d174d", accent: "#ffe4f1" },
  { fill: "#a3e635", stroke: "#3f6212", accent: "#ecfccb" },
  { fill: "#f59e0b", stroke: "#92400e", accent: "#ffedd5" },
  { fill: "#60a5fa", stroke: "#1e3a8a", accent: "#dbeafe" },
];

export type AnimalVariant = "fish" | "turtle" | "jelly";

export const animalVariants: readonly AnimalVariant[] = ["fish", "turtle", "jelly"];
