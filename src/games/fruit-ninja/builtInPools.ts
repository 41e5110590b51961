import type { Difficulty } from "./tables";

/** The fruit texts used until the word list is read, and for a level it gives nothing. */
export const builtInPools: Readonly<Record<Difficulty, readonly string[]>> = {
  easy: [
    "\u1000", "\u1001", "\u1002", "\u1004", "\u1005", "\u1006", "\u100A", "\u1010", "\u1011", "\u1012", "\u1014",
    "\u1015", "\u1016", "\u1018", "\u1019", "\u101A", "\u101B", "\u101C", "\u101D", "\u101E", "\u101F", "\u1021",
  ],
  medium: [
    "\u1069", "\u106A", "\u106B", "\u106C", "\u106D", "\u1066", "\u1065", "\u1067", "\u1068", "\u104A", "\u104B",
    "\u1041", "\u1042", "\u1043", "\u1044", "\u1045", "\u1046", "\u1047", "\u1048", "\u1049", "\u1040",
  ],
  hard: [
    "\u1016\u103B\u102D\u1069\u1037",
    "\u1014\u102E\u106A",
    "\u1060\u103D",
    "\u101B\u103D\u103E",
    "\u1017\u102F",
    "\u103E\u1030",
    "\u101C\u102E\u106B",
    "\u1012\u1039\u1013",
    "\u1069\u1037",
    "\u106A\u1037",
    "\u106B\u1037",
  ],
};
