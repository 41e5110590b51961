import { memo } from "preact/compat";
import { useMemo } from "preact/hooks";
import { charMark, clusterMark, targetClusters, type TargetCluster } from "./targetClusters";

interface ClusterProps {
  cluster: TargetCluster;
  /** Code points of the cluster typed so far: -1 while the typing has not reached it, up to its length. */
  typedInside: number;
}

// A key press changes the typed count of one or two clusters only, so each cluster is memoised
// and only those are drawn again, however long the word.
const Cluster = memo(function Cluster({ cluster, typedInside }: ClusterProps) {
  return (
    <span class={`dict-game-cluster dict-game-cluster-${clusterMark(cluster, cluster.start + typedInside)}`}>
      {Array.from(cluster.text, (char, offset) => (
        <span key={offset} class={`dict-game-char dict-char-${charMark(offset, typedInside)}`}>
          {char}
        </span>
      ))}
    </span>
  );
});

/**
 * The word to type: one element per code point, grouped by drawn cluster. Everything stays inline
 * in one run of text, so letters and marks are shaped together and a long word wraps.
 */
export const TargetLine = memo(function TargetLine({ target, typedLength }: { target: string; typedLength: number }) {
  const clusters = useMemo(() => targetClusters(target), [target]);
  return (
    <div class="dict-game-target">
      {clusters.map((cluster, index) => (
        <Cluster
          key={index}
          cluster={cluster}
          typedInside={Math.max(-1, Math.min(cluster.length, typedLength - cluster.start))}
        />
      ))}
    </div>
  );
});
