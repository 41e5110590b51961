// Figures for the summary table of bench/run-all: when it runs a benchmark it names a file in
// VELMORA_BENCH_FIGURES, and each figure the benchmark reports is added to it as one JSON line.
// Run alone, a benchmark only prints.
import { appendFileSync } from "node:fs";

/**
 * One row of the table: the tutor's figure, the floor it is compared with (or null), their ratio
 * (tutor / floor unless given) and the goal: { ratio: limit } (the ratio at most the limit) or
 * { tutor: limit } (the figure below the limit), with `text` to word it otherwise.
 */
export function reportFigure({ figure, tutor, floor = null, unit, ratio, goal = null }) {
  const path = process.env.VELMORA_BENCH_FIGURES;
  if (!path) return;
  const row = { figure, tutor, floor, unit, ratio: ratio ?? (floor ? tutor / floor : null), goal };
  appendFileSync(path, `${JSON.stringify(row)}\n`);
}

/** The middle value (mean of the two middle ones for an even count). */
export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}
