#!/usr/bin/env node
// Dictionary read benchmark: in Debian's Chromium, read and parse the synthetic
// 4,577-record word list and build the distinct-meaning and key-outputs-present
// pools with the app's own functions; prints the median milliseconds per step.
//
//   node bench/dictionary-read/run.mjs [runs]      (default 21 runs after a warm-up)
import { resolve } from "node:path";
import { median, withSyntheticListPage } from "../support/syntheticListPage.mjs";

const runs = Number(process.argv[2] ?? 21);

await withSyntheticListPage(resolve(import.meta.dirname, "page.ts"), "velmoraBench", async ({ page, browser, listBytes }) => {
  const all = await page.evaluate((n) => globalThis.velmoraBench(n), runs);

  const counts = all[0];
  console.log(`Dictionary read in Chromium ${browser.version()}: synthetic list, ${listBytes.toLocaleString("en-US")} bytes,`);
  console.log(`${counts.records} records, ${counts.usable} usable, ${counts.distinct} distinct meanings, ${counts.outputs} key outputs present`);
  console.log(`median of ${runs} runs after one warm-up (min - max), milliseconds:`);
  const steps = Object.keys(counts).filter((k) => !["records", "usable", "distinct", "outputs"].includes(k));
  const width = Math.max(...steps.map((s) => s.length));
  for (const step of steps) {
    const values = all.map((r) => r[step]);
    console.log(`  ${step.padEnd(width)}  ${median(values).toFixed(2).padStart(7)}  (${Math.min(...values).toFixed(2)} - ${Math.max(...values).toFixed(2)})`);
  }
  console.log("compare with: one display frame at 60 Hz is 16.7 ms; each screen reads the list once, when it opens");
});
