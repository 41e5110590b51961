import { codePointCount, memoOnRecords, poolOrBuiltIn, trimmedMeaning } from "../../typing/index";
import { builtInExercises } from "./builtInExercises";

/** Shorter meanings are too slight to be a typing exercise. */
const MIN_EXERCISE_LENGTH = 3;

/**
 * The game's texts from the word list's records: each distinct trimmed meaning of at least three
 * code points, in file order. When none qualifies the built-in texts are used. Built once per
 * records list.
 */
export const buildExercisePool = memoOnRecords((records): readonly string[] => {
  const collected = new Set<string>();
  for (const record of records) {
    const meaning = trimmedMeaning(record);
    if (codePointCount(meaning) >= MIN_EXERCISE_LENGTH) collected.add(meaning);
  }
  return poolOrBuiltIn([...collected], builtInExercises);
});
