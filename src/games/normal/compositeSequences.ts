/**
 * Composite units of the normal game that are typed as a sequence of keys,
 * each with the key sequences that build it. A unit's sequences are tried in
 * the order given here, so the first one wins where several fit.
 */
import { codePointCount } from "../../typing/index";
export interface CompositeUnit {
  readonly unit: string;
  readonly sequences: readonly (readonly string[])[];
}

export const compositeSequences: readonly CompositeUnit[] = [
  { unit: "\u1012\u103A", sequences: [["\u1012", "\u103A"]] },
  { unit: "\u1065\u103A", sequences: [["\u1065", "\u103A"]] },
  { unit: "\u103D\u1037", sequences: [["\u103D", "\u1037"]] },
  { unit: "\u103E\u102F", sequences: [["\u103E", "\u102F"]] },
  { unit: "\u103B\u1037", sequences: [["\u103B", "\u1037"]] },
  { unit: "\u103E\u1037", sequences: [["\u103E", "\u1037"]] },
  { unit: "\u1019\u103A", sequences: [["\u1019", "\u103A"]] },
  {
    unit: "\u1062\u1062\u103A",
    sequences: [
      ["\u1062", "\u1062", "\u103A"],
      ["\u1062", "\u1062\u103A"],
    ],
  },
  { unit: "\u1062\u1065\u103A", sequences: [["\u1062", "\u1065", "\u103A"]] },
  {
    unit: "\u1062\u1063\u103A",
    sequences: [
      ["\u1062", "\u1063", "\u103A"],
      ["\u1062", "\u1063\u103A"],
    ],
  },
  {
    unit: "\u101C\u102E\u1064",
    sequences: [
      ["\u101C", "\u102E", "\u1064"],
      ["\u101C\u102E", "\u1064"],
    ],
  },
  { unit: "\u1012\u102E\u1038", sequences: [["\u1012", "\u102E", "\u1038"]] },
  { unit: "\u1014\u1037\u1063\u103A", sequences: [["\u1014", "\u1037", "\u1063\u103A"]] },
];

const sequencesByUnit: ReadonlyMap<string, readonly (readonly string[])[]> = new Map(
  compositeSequences.map((entry) => [entry.unit, entry.sequences]),
);

const longestUnitLength = Math.max(...compositeSequences.map((entry) => codePointCount(entry.unit)));

/** The key sequences of a composite unit, or undefined for any other text. */
export function sequencesOf(unit: string): readonly (readonly string[])[] | undefined {
  return sequencesByUnit.get(unit);
}

/**
 * The longest composite unit with which `text` begins at code-point position
 * `position`, looking at most as far as the longest unit.
 */
export function longestCompositeUnitAt(text: string, position: number): string | undefined {
  const window = [...text].slice(position, position + longestUnitLength).join("");
  let best: string | undefined;
  for (const { unit } of compositeSequences) {
    if (window.startsWith(unit) && (best === undefined || unit.length > best.length)) best = unit;
  }
  return best;
}
