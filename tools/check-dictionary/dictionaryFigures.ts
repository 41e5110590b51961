/**
 * The figures of a well-formed word list, computed with the app's own reading idioms and pool
 * builders so that they are exactly what the screens will see.
 */
import type { PoolFigure } from "../../src/games/kit/index";
import { gamePoolFigures } from "../../src/games/poolFigures";
import {
  buildExerciseSets,
  builtInExercises as learnBuiltIns,
  drillLines,
  learnLevels,
  type LevelId,
} from "../../src/learn/lessonExercises";
import { distinctMeanings, keyMap, keyOutputsPresent, trimmedMeaning, usableRecords, codePointCount } from "../../src/typing/index";

export interface LevelFigure {
  readonly level: LevelId;
  readonly exercises: number;
  /** True when the word list gives the level nothing and its built-in exercises stand in. */
  readonly builtIn: boolean;
}

export interface DictionaryFigures {
  readonly records: number;
  readonly usableRecords: number;
  readonly emptyMeanings: number;
  readonly distinctMeanings: number;
  /** Usable records / distinct meanings made only of spaces and one-code-point key outputs. */
  readonly singleKeyRecords: number;
  readonly singleKeyDistinct: number;
  /** Distinct key outputs of the layout, and how many occur in some meaning. */
  readonly keyOutputs: number;
  readonly keyOutputsPresent: number;
  readonly learnLevels: readonly LevelFigure[];
  readonly learnDrillLines: number;
  readonly dictionaryTypingRecords: number;
  /** The pools of every game, as each game reports them. */
  readonly games: readonly PoolFigure[];
}

/** Outputs of one code point: a meaning made only of these and spaces is typed key by key. */
function singleKeyCharacters(): ReadonlySet<string> {
  const chars = new Set<string>([" "]);
  for (const output of keyMap.values()) if (codePointCount(output) === 1) chars.add(output);
  return chars;
}

export function dictionaryFigures(records: readonly unknown[]): DictionaryFigures {
  const usable = usableRecords(records);
  const distinct = distinctMeanings(records);
  const singleKey = singleKeyCharacters();
  const typable = (meaning: string): boolean => [...meaning].every((ch) => singleKey.has(ch));
  const outputs = [...new Set(keyMap.values())].filter((output) => output !== "");
  const sets = buildExerciseSets(records);
  return {
    records: records.length,
    usableRecords: usable.length,
    emptyMeanings: records.length - usable.length,
    distinctMeanings: distinct.length,
    singleKeyRecords: usable.filter((record) => typable(trimmedMeaning(record))).length,
    singleKeyDistinct: distinct.filter(typable).length,
    keyOutputs: outputs.length,
    keyOutputsPresent: keyOutputsPresent(outputs, distinct).length,
    learnLevels: learnLevels.map(({ id }) => ({
      level: id,
      exercises: sets[id].length,
      builtIn: sets[id] === learnBuiltIns[id],
    })),
    learnDrillLines: drillLines().length,
    dictionaryTypingRecords: usable.length,
    games: gamePoolFigures(records),
  };
}

const number = (n: number): string => n.toLocaleString("en-US");
const count = (n: number, noun: string): string => `${number(n)} ${noun}${n === 1 ? "" : "s"}`;

/** The figures as the lines the checker prints. */
export function formatFigures(figures: DictionaryFigures): string[] {
  const rows: [string, string][] = [
    ["records", number(figures.records)],
    ["usable records (trimmed meaning not empty)", number(figures.usableRecords)],
    ["records with an empty meaning", number(figures.emptyMeanings)],
    ["distinct trimmed meanings", number(figures.distinctMeanings)],
    [
      "typable key by key (spaces and one-code-point key outputs only)",
      `${count(figures.singleKeyRecords, "record")}, ${count(figures.singleKeyDistinct, "distinct meaning")}`,
    ],
    ["layout key outputs present in the meanings", `${number(figures.keyOutputsPresent)} of ${number(figures.keyOutputs)}`],
  ];
  const pools: [string, string][] = [
    ...figures.learnLevels.map(({ level, exercises, builtIn }): [string, string] => [
      `Learn Typing, ${level}`,
      builtIn
        ? `${count(exercises, "built-in exercise")} (the word list gives none)`
        : level === "beginner"
          ? `${count(exercises, "exercise")} (${count(figures.learnDrillLines, "key-row drill line")} + ${count(exercises - figures.learnDrillLines, "word")})`
          : count(exercises, "exercise"),
    ]),
    ["Dictionary Typing", count(figures.dictionaryTypingRecords, "record")],
    ...figures.games.map(({ label, size, noun, builtIn }): [string, string] => [
      label,
      builtIn ? `${count(size, `built-in ${noun}`)} (the word list gives none)` : count(size, noun),
    ]),
  ];
  const width = Math.max(...[...rows, ...pools].map(([label]) => label.length));
  const line = ([label, value]: [string, string]): string => `  ${label.padEnd(width)}  ${value}`;
  return [...rows.map(line), "pools the screens build:", ...pools.map(line)];
}
