/**
 * Which part of a sea animal's word shows as typed and which as next. Engines paint a highlight
 * over whole character clusters, so a Karen letter with marks stacked on it takes one colour:
 * a cluster shows as typed only once every token in it is typed, and the clusters holding the
 * next token show as next, the typed ones of their tokens included.
 */

export interface LabelMarks {
  /** Code units [0, doneEnd) show as typed. */
  readonly doneEnd: number;
  /** Code units [doneEnd, nextEnd) show as next; the rest as still to come. */
  readonly nextEnd: number;
}

/** `clusters` is the word split into its character clusters, `tokens` into its key outputs. */
export function labelMarks(clusters: readonly string[], tokens: readonly string[], progress: number): LabelMarks {
  const boundaries = [0];
  for (const cluster of clusters) boundaries.push((boundaries[boundaries.length - 1] as number) + cluster.length);
  let typedEnd = 0;
  for (const token of tokens.slice(0, progress)) typedEnd += token.length;
  const nextTokenEnd = typedEnd + (tokens[progress]?.length ?? 0);
  const doneEnd = boundaries.filter((at) => at <= typedEnd).pop() ?? 0;
  const nextEnd = boundaries.find((at) => at >= nextTokenEnd) ?? nextTokenEnd;
  return { doneEnd, nextEnd: Math.max(doneEnd, nextEnd) };
}
