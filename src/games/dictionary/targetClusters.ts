/**
 * How the target word is drawn. The word is shaped as one run of text, and the font draws a
 * letter with every mark that follows it (and a consonant stacked under a virama) as one cluster
 * that takes a single colour. So the typing state is shown per cluster: typed when all of its code
 * points are, current while the next code point to type is inside it, pending otherwise.
 */

export type CharMark = "correct" | "current" | "pending";

export interface TargetCluster {
  readonly text: string;
  /** Position of its first code point in the target. */
  readonly start: number;
  /** Its number of code points. */
  readonly length: number;
}

/** Any code point, then the marks after it and a code point stacked after a virama (U+1039). */
const CLUSTER = /.(?:\p{M}|(?<=\u1039).)*/gsu;

/** The target cut into drawn clusters; joined they give the target back. */
export function targetClusters(target: string): TargetCluster[] {
  const clusters: TargetCluster[] = [];
  let start = 0;
  for (const [text] of target.matchAll(CLUSTER)) {
    const length = Array.from(text).length;
    clusters.push({ text, start, length });
    start += length;
  }
  return clusters;
}

/** The mark of the code point at `position` when `typedLength` code points are typed. */
export function charMark(position: number, typedLength: number): CharMark {
  if (position < typedLength) return "correct";
  return position === typedLength ? "current" : "pending";
}

export function clusterMark(cluster: TargetCluster, typedLength: number): CharMark {
  if (cluster.start + cluster.length <= typedLength) return "correct";
  return cluster.start <= typedLength ? "current" : "pending";
}
