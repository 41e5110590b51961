#!/usr/bin/env node
// Underwater word-pool benchmark: in Debian's Chromium, build the sea-animal game's word pool
// (each distinct meaning split into single-key outputs, 2 to 9 of them kept) from the synthetic
// 4,577-record word list with the game's own code; prints milliseconds against the 20 ms goal.
//
//   node bench/underwater/run.mjs [runs]      (default 21 warmed-up runs; 7 fresh pages)
//
// The figure that counts is the first build in a fresh page: the screen builds its pool once,
// before the engine has optimised anything. Wall-clock times on a shared machine also count the
// time other processes hold the cores, so the renderer's main-thread CPU time over that first
// build (DevTools Performance.getMetrics: ThreadTime) is printed beside it.
import { cpus, loadavg } from "node:os";
import { resolve } from "node:path";
import { median, withSyntheticListPage } from "../support/syntheticListPage.mjs";

const runs = Number(process.argv[2] ?? 21);
const pages = 7;
const GOAL_MS = 20;

/** The first build in `page`: wall milliseconds, main-thread CPU milliseconds, pool size. */
async function firstBuild(page) {
  const counts = await page.evaluate(() => globalThis.velmoraUnderwaterRead());
  const devtools = await page.context().newCDPSession(page);
  await devtools.send("Performance.enable");
  const threadTime = async () =>
    (await devtools.send("Performance.getMetrics")).metrics.find((metric) => metric.name === "ThreadTime").value;
  const before = await threadTime();
  const built = await page.evaluate(() => globalThis.velmoraUnderwaterBuild());
  const cpu = ((await threadTime()) - before) * 1000;
  await devtools.detach();
  return { ...counts, ...built, cpu };
}

await withSyntheticListPage(resolve(import.meta.dirname, "page.ts"), "velmoraUnderwaterRead", async ({ page, freshPage, browser }) => {
  const firsts = [await firstBuild(page)];
  const later = await page.evaluate((n) => globalThis.velmoraUnderwaterRepeat(n), runs);
  for (let i = 1; i < pages; i++) {
    const another = await freshPage();
    firsts.push(await firstBuild(another));
    await another.close();
  }
  const span = (values) => `${median(values).toFixed(2).padStart(6)}  (${Math.min(...values).toFixed(2)} - ${Math.max(...values).toFixed(2)})`;
  const { records, distinct, pool } = firsts[0];
  console.log(`Underwater word pool in Chromium ${browser.version()}: synthetic list, ${records} records,`);
  console.log(`${distinct} distinct meanings, ${pool} words of 2 to 9 key outputs in the pool`);
  console.log("milliseconds, median (min - max):");
  console.log(`  first build in a fresh page, ${pages} pages, wall clock     ${span(firsts.map((f) => f.ms))}`);
  console.log(`  first build in a fresh page, main-thread CPU        ${span(firsts.map((f) => f.cpu))}`);
  console.log(`  later builds in one page, ${runs} runs, wall clock     ${span(later.builds)}`);
  console.log(`  splitting alone, ${runs} runs, wall clock              ${span(later.splitting)}`);
  const cpu = median(firsts.map((f) => f.cpu));
  console.log(`compare with: goal ${GOAL_MS} ms for the build when the screen opens: median first-build CPU ${cpu <= GOAL_MS ? "within" : "OVER"} the goal`);
  console.log(`machine: ${cpus().length} cores, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")} (other work inflates wall-clock figures)`);
});
