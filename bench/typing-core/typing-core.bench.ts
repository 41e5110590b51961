// What one key press costs the typing core, in Node: mapKey and nextExpectedUnit on every press,
// removeLastGrapheme of a 200-code-point text on Backspace. Each must stay far below one display
// frame (16.7 ms); the target is well under 1 ms. splitGraphemes of the whole text is shown for
// comparison (the normal game counts graphemes with it).
//
// Run: npx vitest run --config bench/typing-core/vitest.config.ts
import { expect, test } from "vitest";
import {
  createGraphemeHelpers,
  keyMap,
  mapKey,
  nextExpectedUnit,
  removeLastGrapheme,
  splitGraphemes,
} from "../../src/typing";

const FRAME_NS = 16.7e6;
const TARGET_NS = 1e6;
const ROUNDS = 7;

// Karen text from the word list's first records, repeated to 200 code points.
const KAREN_SAMPLE =
  "\u101C\u1067\u106B\u1037 \u1000\u1012\u102F\u1069 \u1066\u101C\u1002\u1069\u1002\u1069 " +
  "\u101C\u1067\u1001\u1032\u106B\u1037 " +
  "\u1021\u102E\u106A\u1000\u1037\u106A\u1011\u1038 \u1002\u106D\u1012\u106A\u1001\u103D\u1036\u106C " +
  "\u1005\u1032\u106A\u1037\u1012\u106A\u1001\u103D\u1036\u106C ";
const text200 = KAREN_SAMPLE.repeat(Math.ceil(200 / KAREN_SAMPLE.length)).slice(0, 200);

/** Median nanoseconds per call over several timed rounds, after a warm-up round. */
function nsPerCall(calls: number, run: (i: number) => unknown): number {
  let sink = 0;
  const round = (): number => {
    const start = process.hrtime.bigint();
    for (let i = 0; i < calls; i += 1) if (run(i) !== undefined) sink += 1;
    return Number(process.hrtime.bigint() - start) / calls;
  };
  round();
  const times = Array.from({ length: ROUNDS }, round).sort((a, b) => a - b);
  expect(sink).toBeGreaterThan(0);
  return times[Math.floor(ROUNDS / 2)]!;
}

test("typing core costs per key press", () => {
  expect([...text200]).toHaveLength(200);
  const keys = [...keyMap.keys(), " ", "Enter", "\u1063", "ArrowLeft"];
  const prefixes = Array.from({ length: 201 }, (_, n) => text200.slice(0, n));
  const fallback = createGraphemeHelpers(undefined);

  const results: [string, number][] = [
    ["mapKey (94 key values and 4 others)", nsPerCall(200_000, (i) => mapKey(keys[i % keys.length]!))],
    [
      "nextExpectedUnit (200-code-point target, every position)",
      nsPerCall(200_000, (i) => nextExpectedUnit(text200, prefixes[i % prefixes.length]!)),
    ],
    ["removeLastGrapheme (200 code points, Intl.Segmenter)", nsPerCall(2_000, () => removeLastGrapheme(text200))],
    ["splitGraphemes (200 code points, Intl.Segmenter)", nsPerCall(500, () => splitGraphemes(text200))],
    [
      "removeLastGrapheme (200 code points, fallback rule)",
      nsPerCall(20_000, () => fallback.removeLastGrapheme(text200)),
    ],
  ];

  const lines = results.map(
    ([name, ns]) =>
      `${name.padEnd(60)} ${ns.toFixed(0).padStart(9)} ns/call  ` +
      `${((ns / TARGET_NS) * 100).toFixed(3).padStart(8)} % of 1 ms  ` +
      `${((ns / FRAME_NS) * 100).toFixed(4).padStart(8)} % of a 16.7 ms frame`,
  );
  console.log(`Node ${process.version}, ICU ${process.versions.icu}\n${lines.join("\n")}`);
});
