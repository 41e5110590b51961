import { describe, expect, it } from "vitest";
import { clusterMark, targetClusters } from "./targetClusters";

describe("drawn clusters of a target", () => {
  it.each([
    ["a letter with its marks, spacing ones included", "ၥ့ၪ", ["ၥ့ၪ"]],
    ["two letters with their marks", "လၧခဲၫ့", ["လၧ", "ခဲၫ့"]],
    ["a consonant stacked under a virama", "ဒ္ဓ", ["ဒ္ဓ"]],
    ["spaces, each on its own", "လၧၫ့ ကဒုၩ", ["လၧၫ့", " ", "က", "ဒုၩ"]],
    ["a mark at the start, kept", "့က", ["့", "က"]],
    ["nothing", "", []],
  ])("%s", (_, target, texts) => {
    const clusters = targetClusters(target);
    expect(clusters.map((c) => c.text)).toEqual(texts);
    // Positions count code points and run on without gaps.
    let start = 0;
    for (const cluster of clusters) {
      expect(cluster).toMatchObject({ start, length: Array.from(cluster.text).length });
      start += cluster.length;
    }
  });

  it.each([
    // typed code points of လၧခဲၫ့ (clusters လၧ at 0 and ခဲၫ့ at 2) -> marks of the two clusters
    [0, ["current", "pending"]],
    [1, ["current", "pending"]],
    [2, ["correct", "current"]],
    [5, ["correct", "current"]],
    [6, ["correct", "correct"]],
  ])("with %i code points typed the clusters are %j", (typed, marks) => {
    expect(targetClusters("လၧခဲၫ့").map((cluster) => clusterMark(cluster, typed))).toEqual(marks);
  });
});
