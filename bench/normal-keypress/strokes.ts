/** The benchmark's text, built-in text 4 (78 code points), and the key values that type it. */
import { builtInExercises } from "../../src/games/normal/builtInExercises";
import { keyStrokesFor } from "../../tests/support/keyStrokes";

export function benchmarkText(): { text: string; strokes: string[] } {
  const text = builtInExercises[3] ?? "";
  return { text, strokes: keyStrokesFor(text).map((stroke) => stroke.key) };
}
