#!/usr/bin/env node
// Dictionary read benchmark: in Debian's Chromium, read and parse the synthetic
// 4,577-record word list and build the distinct-meaning and key-outputs-present
// pools with the app's own functions; prints the median milliseconds per step.
//
//   node bench/dictionary-read/run.mjs [runs]      (default 21 runs after a warm-up)
//
// The list is served from memory by a loopback HTTP server at the app's path
// "/englishtopwo.json"; the app itself gets it from the in-process asset store.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { bundleTs } from "../../tools/run-ts.mjs";

const here = import.meta.dirname;
const runs = Number(process.argv[2] ?? 21);
const work = mkdtempSync(join(tmpdir(), "velmora-bench-dictionary-"));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

let server;
let browser;
try {
  const generator = await import(
    pathToFileURL(
      await bundleTs(resolve(here, "../../tools/synthetic-dictionary/syntheticDictionary.ts"), join(work, "node"), {
        name: "synthetic",
      }),
    ).href
  );
  const dictionary = Buffer.from(generator.serialiseDictionary(generator.buildSyntheticDictionary()), "utf8");
  const script = readFileSync(await bundleTs(resolve(here, "page.ts"), join(work, "page"), { target: "browser", name: "bench" }));

  const files = {
    "/": ["text/html; charset=utf-8", Buffer.from('<!doctype html><meta charset="utf-8"><script type="module" src="/bench.mjs"></script>')],
    "/bench.mjs": ["text/javascript; charset=utf-8", script],
    "/englishtopwo.json": ["application/json", dictionary],
  };
  server = createServer((req, res) => {
    const file = files[req.url ?? ""];
    if (!file) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": file[0], "Content-Length": file[1].length, "Cache-Control": "no-store" }).end(file[1]);
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  const origin = `http://127.0.0.1:${server.address().port}`;

  browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
  });
  const page = await browser.newPage();
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => typeof globalThis.velmoraBench === "function");
  const all = await page.evaluate((n) => globalThis.velmoraBench(n), runs);

  const counts = all[0];
  console.log(`Dictionary read in Chromium ${browser.version()}: synthetic list, ${dictionary.length.toLocaleString("en-US")} bytes,`);
  console.log(`${counts.records} records, ${counts.usable} usable, ${counts.distinct} distinct meanings, ${counts.outputs} key outputs present`);
  console.log(`median of ${runs} runs after one warm-up (min - max), milliseconds:`);
  const steps = Object.keys(counts).filter((k) => !["records", "usable", "distinct", "outputs"].includes(k));
  const width = Math.max(...steps.map((s) => s.length));
  for (const step of steps) {
    const values = all.map((r) => r[step]);
    console.log(`  ${step.padEnd(width)}  ${median(values).toFixed(2).padStart(7)}  (${Math.min(...values).toFixed(2)} - ${Math.max(...values).toFixed(2)})`);
  }
  console.log("compare with: one display frame at 60 Hz is 16.7 ms; each screen reads the list once, when it opens");
} finally {
  await browser?.close();
  server?.close();
  rmSync(work, { recursive: true, force: true });
}
