/**
 * What the panel shows of the target: the typed part coloured position by position, the
 * highlighted unit, the rest; the on-screen keyboard's hints; the progress percentage.
 */
import { expectedUnitSource, nextExpectedUnit, roundHalfUp, codePointCount } from "../../typing/index";
import { longestCompositeUnitAt } from "./compositeSequences";
import type { PendingSequence } from "./exercisePanel";

/** A run of typed positions that are all right or all wrong. */
export interface TypedRun {
  readonly text: string;
  readonly correct: boolean;
}

export interface TargetSegments {
  readonly typed: readonly TypedRun[];
  readonly highlight: string;
  readonly rest: string;
}

/** The composite unit being typed or coming next, if any. */
export function displayUnit(
  exercise: string,
  typedText: string,
  pending: PendingSequence | undefined,
): string | undefined {
  if (pending) return pending.expect;
  return longestCompositeUnitAt(exercise, codePointCount(typedText));
}

function typedRuns(target: readonly string[], typed: readonly string[]): TypedRun[] {
  const runs: TypedRun[] = [];
  const shown = Math.min(typed.length, target.length);
  for (let i = 0; i < shown; i += 1) {
    const correct = target[i] === typed[i];
    const last = runs[runs.length - 1];
    if (last && last.correct === correct) {
      runs[runs.length - 1] = { text: last.text + target[i], correct };
    } else {
      runs.push({ text: target[i] ?? "", correct });
    }
  }
  return runs;
}

export function targetSegments(
  exercise: string,
  typedText: string,
  pending: PendingSequence | undefined,
): TargetSegments {
  const target = [...exercise];
  const typed = [...typedText];
  const runs = typedRuns(target, typed);
  if (typedText === exercise) return { typed: runs, highlight: "", rest: "" };

  const position = typed.length;
  if (pending) {
    return {
      typed: runs,
      highlight: pending.seq[pending.index] ?? "",
      rest: target.slice(position).join(""),
    };
  }
  const unit = displayUnit(exercise, typedText, undefined);
  if (unit !== undefined) {
    return { typed: runs, highlight: unit, rest: target.slice(position + codePointCount(unit)).join("") };
  }
  const u = nextExpectedUnit(exercise, typedText);
  const source = expectedUnitSource(exercise, typedText);
  if (u === undefined || source === undefined) return { typed: runs, highlight: "", rest: "" };
  return { typed: runs, highlight: u, rest: target.slice(position + source.length).join("") };
}

export interface KeyboardHints {
  readonly currentKey: string | undefined;
  readonly compositeExpected: string | undefined;
}

export function keyboardHints(
  exercise: string,
  typedText: string,
  pending: PendingSequence | undefined,
): KeyboardHints {
  if (pending) return { currentKey: pending.seq[pending.index], compositeExpected: pending.expect };
  const unit = displayUnit(exercise, typedText, undefined);
  if (unit !== undefined) return { currentKey: undefined, compositeExpected: unit };
  return { currentKey: nextExpectedUnit(exercise, typedText), compositeExpected: undefined };
}

/** Exercise progress in percent, 0 to 100. */
export function progressPercent(exercise: string, typedText: string): number {
  const exerciseLength = Math.max(1, codePointCount(exercise));
  return Math.min(100, roundHalfUp((codePointCount(typedText) / exerciseLength) * 100));
}
