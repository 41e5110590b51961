#!/usr/bin/env node
// Frame cost of the Fruit Ninja game: in Debian's Chromium, the built app plays one whole 60-second
// game at Hard and Very Fast (a fruit every 438 ms, the most the game throws) on the built-in pools.
// A driver in the page slices each fruit only once it is falling and about to leave the arena, so
// the arena holds as many fruits as the game ever shows and no life is lost; it slices by key-downs
// that carry the fruit's text (as an input method delivers it).
//
// From a browser trace of the game, for each display frame (the main-thread task that runs the
// frame callbacks):
//   - frame CPU: the main thread's CPU time for the whole frame (script, style, layout, paint);
//   - frame script CPU: the part spent in frame callbacks and their microtasks (the game's step,
//     its transform writes, any render a spawn or a miss causes, and the driver's own look at the
//     fruits and its slicing key-downs, so it is an upper bound);
//   - frame interval: wall time between consecutive frames (60 Hz gives 16.7 ms);
//   - layouts and style recalculations: moving fruits by transforms needs no layout, so layouts
//     come only with spawns, slices and misses.
// CPU times hold even on a busy machine; wall-clock figures (intervals, long tasks, slices) do not.
// Measured in the page: slice (key-down to the slice rendered, microtasks included) and long tasks
// (50 ms or more of wall time) reported by the browser.
//
//   VELMORA_TEST_SERVER=<built velmora-test-server> node bench/fruit-ninja/run.mjs [WIDTHxHEIGHT]
//
// (default window 800x600).
import { cpus, loadavg } from "node:os";
import { percentile, withBenchPage } from "../support/keypressBench.mjs";

const [width, height] = (process.argv[2] ?? "800x600").split("x").map(Number);
const TRACE_CATEGORIES = "toplevel,devtools.timeline";

/** Runs in the page before its scripts: collects long tasks while recording. */
function instrument() {
  const bench = { recording: false, slices: [], longTasks: [], counts: [] };
  Object.assign(window, { velmoraBench: bench });
  new PerformanceObserver((list) => {
    if (bench.recording) for (const entry of list.getEntries()) bench.longTasks.push(entry.duration);
  }).observe({ type: "longtask" });
}

/** Runs in the page: drives the game to its end and returns what was measured. */
async function playGame() {
  const bench = window.velmoraBench;
  const arenaHeight = Math.max(280, Math.round(document.querySelector(".fn-arena").clientHeight));
  const lastY = new WeakMap();
  const yOf = (word) => Number(/translate\([^,]+,\s*([-\d.e]+)px\)/.exec(word.style.transform)?.[1] ?? NaN);
  const slice = (text) => {
    const start = performance.now();
    window.dispatchEvent(new KeyboardEvent("keydown", { key: text, bubbles: true, cancelable: true }));
    queueMicrotask(() => bench.slices.push(performance.now() - start));
  };
  bench.recording = true;
  await new Promise((resolve) => {
    const drive = () => {
      if (document.querySelector(".fn-arena") === null) {
        resolve();
        return;
      }
      const words = document.querySelectorAll(".fn-word");
      bench.counts.push(words.length);
      for (const word of words) {
        const y = yOf(word);
        const falling = y > (lastY.get(word) ?? Infinity);
        lastY.set(word, y);
        if (falling && y > arenaHeight - 30) slice(word.textContent);
      }
      requestAnimationFrame(drive);
    };
    requestAnimationFrame(drive);
  });
  bench.recording = false;
  const stat = (label) =>
    [...document.querySelectorAll(".fn-result .stat-card")].find((card) => card.textContent.includes(label))?.querySelector(".stat-value")?.textContent;
  return {
    slices: bench.slices,
    longTasks: bench.longTasks,
    counts: bench.counts,
    arenaHeight,
    heading: document.querySelector(".race-result-title")?.textContent,
    sliced: stat("Sliced"),
    missed: stat("Missed"),
  };
}

/** Display frames of the renderer's main thread: [start µs, wall µs, CPU µs, script CPU µs]. */
function framesOf(events) {
  const main = events.find((e) => e.ph === "M" && e.name === "thread_name" && e.args.name === "CrRendererMain");
  const onMain = events.filter((e) => e.ph === "X" && e.tid === main.tid && e.pid === main.pid).sort((a, b) => a.ts - b.ts);
  const tasks = onMain.filter((e) => e.name === "ThreadControllerImpl::RunTask");
  const script = new Set(["FireAnimationFrame", "FunctionCall", "BlinkScheduler_PerformMicrotaskCheckpoint", "EventDispatch"]);
  const frames = [];
  let next = 0;
  for (const task of tasks) {
    const end = task.ts + task.dur;
    let isFrame = false;
    let scriptCpu = 0;
    let scriptEnd = -Infinity;
    while (next < onMain.length && onMain[next].ts < task.ts) next++;
    for (let i = next; i < onMain.length && onMain[i].ts < end; i++) {
      const e = onMain[i];
      if (e.name === "FireAnimationFrame") isFrame = true;
      // Count each script event once: one nested in another is already in its time.
      if (script.has(e.name) && e.ts >= scriptEnd) {
        scriptCpu += e.tdur ?? 0;
        scriptEnd = e.ts + e.dur;
      }
    }
    if (isFrame) frames.push([task.ts, task.dur, task.tdur ?? 0, scriptCpu]);
  }
  const count = (name) => onMain.filter((e) => e.name === name).length;
  return { frames, layouts: count("Layout"), styles: count("UpdateLayoutTree"), heavyTasks: tasks.filter((t) => (t.tdur ?? 0) >= 50_000).length };
}

await withBenchPage(async ({ page, base, browser }) => {
  await page.setViewportSize({ width, height });
  await page.addInitScript(instrument);
  await page.goto(`${base}/game/fruit-ninja/`);
  await page.waitForSelector(".fn-menu");
  await page.getByRole("button", { name: "Hard" }).click();
  await page.getByRole("button", { name: "Very Fast" }).click();

  const cdp = await page.context().newCDPSession(page);
  const events = [];
  cdp.on("Tracing.dataCollected", ({ value }) => events.push(...value));
  const traced = new Promise((resolve) => cdp.once("Tracing.tracingComplete", resolve));
  await page.getByRole("button", { name: "Start Game" }).click();
  await page.waitForSelector(".fn-arena");
  await cdp.send("Tracing.start", { categories: TRACE_CATEGORIES, transferMode: "ReportEvents" });
  const result = await page.evaluate(playGame);
  await cdp.send("Tracing.end");
  await traced;
  const trace = framesOf(events);

  const ms = (v) => v.toFixed(2).padStart(6);
  const row = (name, values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return `  ${name.padEnd(17)} median ${ms(percentile(sorted, 50))}   p99 ${ms(percentile(sorted, 99))}   max ${ms(sorted[sorted.length - 1])}   (${sorted.length})`;
  };
  const frames = trace.frames;
  const intervals = frames.slice(1).map(([ts], i) => (ts - frames[i][0]) / 1000);
  const seconds = (frames[frames.length - 1][0] - frames[0][0]) / 1e6;
  const most = Math.max(...result.counts);

  console.log(`Fruit Ninja game in Chromium ${browser.version()}, ${width} x ${height} (arena ${result.arenaHeight} px high), Hard / Very Fast,`);
  console.log(`one whole game: ${result.heading} ${result.sliced} sliced, ${result.missed} missed; ${frames.length} display frames in ${seconds.toFixed(1)} s (${(frames.length / seconds).toFixed(1)} per second)`);
  console.log(`fruits on screen: at most ${most} (in ${result.counts.filter((c) => c === most).length} frames), median ${percentile([...result.counts].sort((a, b) => a - b), 50)}`);
  console.log("milliseconds:");
  console.log(row("frame CPU", frames.map((f) => f[2] / 1000)));
  console.log(row("frame script CPU", frames.map((f) => f[3] / 1000)));
  console.log(row("frame interval", intervals));
  console.log(row("slice (wall)", result.slices));
  console.log(`  frames over 25 ms apart (a missed 60 Hz frame): ${intervals.filter((i) => i > 25).length}`);
  console.log(`  main-thread tasks of 50 ms CPU or more: ${trace.heavyTasks}`);
  console.log(`  long tasks (50 ms wall or more): ${result.longTasks.length}${result.longTasks.length ? ` (longest ${Math.max(...result.longTasks).toFixed(0)} ms)` : ""}`);
  console.log(`  during the game: ${trace.layouts} layouts and ${trace.styles} style recalculations for ${frames.length} frames`);
  console.log(`machine: ${cpus().length} cores, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")} (other work inflates the wall-clock figures)`);
  console.log("compare with: one display frame at 60 Hz is 16.7 ms; the frame CPU must leave most of it free; frames");
  console.log("should come every 16.7 ms with none missed and no long task; layouts must stay far below the frame count");
});
