import { consonantSeries, countingOneToTen, greetings, syllableDrill, vowelDrill } from "../../typing/index";

/** The game's own texts, used when the word list gives none. */
export const builtInExercises: readonly string[] = Object.freeze([
  consonantSeries,
  countingOneToTen,
  vowelDrill,
  syllableDrill,
  greetings,
]);
