// Backspace must remove the same Karen characters whichever engine runs the screens: the product's
// web view (WebKitGTK), Chromium (these tests) and Node (the unit tests). The grapheme module is
// bundled as it ships and the same probe runs in all three; each must give the expected clusters
// and exactly the clusters Node gives over a sweep of Myanmar text.
import { execFile } from "node:child_process";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { build, type Rolldown } from "vite";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import * as graphemes from "../../src/typing/graphemes";
import { closeBrowser, openPage } from "./support/browser";

interface ProbeResult {
  readonly platform: string[];
  readonly fallback: string[];
  readonly sweep: string;
  readonly backspaces: string;
}

// Texts whose clusters every engine must agree on (code points in hex, clusters joined by "|").
const cases: readonly (readonly [string, string, string])[] = [
  ["1000 102D", "1000 102D", "1000 102D"],
  ["1000 1069", "1000|1069", "1000 1069"],
  ["1016 103B 102D 1069 1037", "1016 103B 102D|1069 1037", "1016 103B 102D 1069 1037"],
  ["1012 1039 1013", "1012 1039|1013", "1012 1039|1013"],
  ["1000 103E 1063 103A", "1000 103E|1063 103A", "1000 103E 1063 103A"],
  ["102D 1000", "102D|1000", "1000"],
  ["1012 1039 1013 102D", "1012 1039|1013 102D", "1012 1039|1013 102D"],
  ["1004 103A 1039 1000 102F", "1004 103A 1039|1000 102F", "1004 103A 1039|1000 102F"],
  ["1012 1039 109D 1012", "1012 1039 109D|1012", "1012 1039 109D|1012"],
  ["915 94D 937", "915 94D|937", "915 94D|937"],
  ["915 94D 200D 937", "915 94D 200D|937", "915 94D|200D|937"],
];

/**
 * Runs with the bundled module as `VelmoraGraphemes` in any engine. Besides the cases, it sweeps
 * every pair of Myanmar-script code points (with a few neighbours) and every consonant + virama +
 * consonant sequence, recording the cluster lengths. Samples sharing their first code point form one
 * text with a line feed between them (a line feed is always a cluster of its own): a few hundred
 * calls of the segmenter instead of a hundred thousand.
 */
const probe = `(VelmoraGraphemes, cases) => {
  const fallback = VelmoraGraphemes.createGraphemeHelpers(undefined);
  const text = (hex) => String.fromCharCode(...hex.split(" ").map((h) => parseInt(h, 16)));
  const show = (clusters) => clusters
    .map((c) => [...c].map((ch) => ch.codePointAt(0).toString(16).toUpperCase()).join(" ")).join("|");
  const set = [];
  for (let c = 0x1000; c <= 0x109f; c++) set.push(c);
  for (let c = 0xa9e0; c <= 0xa9fe; c++) set.push(c);
  for (let c = 0xaa60; c <= 0xaa7f; c++) set.push(c);
  set.push(0x20, 0x61, 0x200c, 0x200d, 0x25cc);
  const chunks = [];
  for (const a of set) chunks.push(set.map((b) => String.fromCharCode(a, b)));
  for (let a = 0x1000; a <= 0x109f; a++) {
    const chunk = [];
    for (let b = 0x1000; b <= 0x109f; b++)
      chunk.push(String.fromCharCode(a, 0x1039, b), String.fromCharCode(a, 0x103a, 0x1039, b));
    chunks.push(chunk);
  }
  return {
    platform: cases.map(([hex]) => show(VelmoraGraphemes.splitGraphemes(text(hex)))),
    fallback: cases.map(([hex]) => show(fallback.splitGraphemes(text(hex)))),
    sweep: [
      ...chunks.map((samples) => samples.join("\\n")),
      // The virama samples run together: conjunct chains with marks between the consonants.
      ...chunks.slice(set.length).map((samples) => samples.join("")),
    ]
      .map((t) => VelmoraGraphemes.splitGraphemes(t).map((g) => g.length).join(""))
      .join(","),
    // Backspace from the end of the case texts, and of the DA + virama samples run together, to empty.
    backspaces: [...cases.map(([hex]) => text(hex)), chunks[set.length + 0x12].join("")]
      .map((t) => {
        const lengths = [];
        for (let rest = t; rest !== ""; rest = VelmoraGraphemes.removeLastGrapheme(rest)) lengths.push(rest.length);
        return lengths.join(" ");
      })
      .join(","),
  };
}`;

const hexCases = cases.map(([hex]) => [hex]);
let bundle = "";
let inNode: ProbeResult;

beforeAll(async () => {
  const built = await build({
    configFile: false,
    logLevel: "silent",
    build: {
      write: false,
      minify: false,
      lib: {
        entry: fileURLToPath(new URL("../../src/typing/graphemes.ts", import.meta.url)),
        formats: ["iife"],
        name: "VelmoraGraphemes",
      },
    },
  });
  const outputs = (Array.isArray(built) ? built : [built]) as Rolldown.RolldownOutput[];
  bundle = outputs[0]!.output[0].code;
  inNode = new Function("VelmoraGraphemes", "cases", `return (${probe})(VelmoraGraphemes, cases);`)(
    graphemes,
    hexCases,
  ) as ProbeResult;
});

afterAll(closeBrowser);

function expectCases(result: ProbeResult): void {
  expect(result.platform).toEqual(cases.map(([, platform]) => platform));
  expect(result.fallback).toEqual(cases.map(([, , fallback]) => fallback));
  // Backspace removes the last cluster each time, down to an empty text.
  expect(result.backspaces.split(",").slice(0, cases.length)).toEqual(
    cases.map(([, platform]) => {
      const lengths = platform.split("|").map((cluster) => cluster.split(" ").length);
      return lengths.map((_, n) => lengths.slice(0, lengths.length - n).reduce((a, b) => a + b)).join(" ");
    }),
  );
}

describe("grapheme clusters", () => {
  it("in Node", () => {
    expectCases(inNode);
  });

  it("in Chromium, the same as in Node", async () => {
    const page = await openPage("/");
    try {
      const result = (await page.evaluate(
        `(() => { ${bundle}; return (${probe})(VelmoraGraphemes, ${JSON.stringify(hexCases)}); })()`,
      )) as ProbeResult;
      expectCases(result);
      expect(result.sweep).toBe(inNode.sweep);
      expect(result.backspaces).toBe(inNode.backspaces);
    } finally {
      await page.close();
    }
  });

  // Set by the ctest run to the built velmora-webkit-eval; without it this engine is not checked.
  const webkitEval = process.env.VELMORA_WEBKIT_EVAL;
  it.skipIf(!webkitEval)("in the product's WebKit web view, the same as in Node", async (context) => {
    const script = `${bundle}\nreturn (${probe})(VelmoraGraphemes, ${JSON.stringify(hexCases)});`;
    const run = promisify(execFile)(webkitEval!, ["/", "-"], { maxBuffer: 16 * 1024 * 1024 });
    run.child.stdin!.end(script);
    let stdout: string;
    try {
      ({ stdout } = await run);
    } catch (error) {
      // 77: no Xvfb on this machine, so no web view can be opened.
      if ((error as { code?: unknown }).code === 77) return context.skip("Xvfb is not installed");
      throw error;
    }
    const result = JSON.parse(stdout) as ProbeResult;
    expectCases(result);
    expect(result.sweep).toBe(inNode.sweep);
    expect(result.backspaces).toBe(inNode.backspaces);
  }, 180_000); // a web view start on a loaded machine takes tens of seconds
});
