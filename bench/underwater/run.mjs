#!/usr/bin/env node
// Underwater word-pool benchmark: in Debian's Chromium, build the sea-animal game's word pool
// (each distinct meaning split into single-key outputs, 2 to 9 of them kept) from the synthetic
// 4,577-record word list with the game's own code; prints milliseconds against the 20 ms goal.
//
//   node bench/underwater/run.mjs [runs]      (default 21 runs after the first build)
import { cpus, loadavg } from "node:os";
import { resolve } from "node:path";
import { median, withSyntheticListPage } from "../support/syntheticListPage.mjs";

const runs = Number(process.argv[2] ?? 21);
/** Fresh pages, each timing its first build: the load of a shared machine makes single figures jumpy. */
const pages = 7;
const GOAL_MS = 20;

await withSyntheticListPage(resolve(import.meta.dirname, "page.ts"), "velmoraUnderwaterBench", async ({ page, freshPage, browser }) => {
  const times = await page.evaluate((n) => globalThis.velmoraUnderwaterBench(n), runs);
  const firsts = [times.first];
  for (let i = 1; i < pages; i++) {
    const another = await freshPage();
    firsts.push((await another.evaluate(() => globalThis.velmoraUnderwaterBench(0))).first);
    await another.close();
  }
  const span = (values) => `${median(values).toFixed(2).padStart(6)}  (${Math.min(...values).toFixed(2)} - ${Math.max(...values).toFixed(2)})`;
  console.log(`Underwater word pool in Chromium ${browser.version()}: synthetic list, ${times.records} records,`);
  console.log(`${times.distinct} distinct meanings, ${times.pool} words of 2 to 9 key outputs in the pool`);
  console.log("milliseconds, median (min - max):");
  console.log(`  first build in a fresh page, ${pages} pages (what the screen pays)  ${span(firsts)}`);
  console.log(`  later builds in one page, ${runs} runs                         ${span(times.builds)}`);
  console.log(`  splitting alone, ${runs} runs                                  ${span(times.tokenizing)}`);
  const verdict = median(firsts) <= GOAL_MS ? "within" : "OVER";
  console.log(`compare with: goal ${GOAL_MS} ms for the build when the screen opens: median first build ${verdict} the goal`);
  console.log(`machine: ${cpus().length} cores, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")} (other work inflates the figures)`);
});
