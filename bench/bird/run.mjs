#!/usr/bin/env node
// Display-frame cost of the Bird Typing game: in Debian's Chromium, the built app plays a whole
// 60-second Hard game (word list withheld, so the 23 built-in texts) with a key-down every 100 ms.
// The player keeps about seven birds in the air: a press shoots the leftmost bird once more than
// six fly, and otherwise hits the "=" key, which no bird carries, so the keyboard panel flashes
// red or green on every press and the status strip (shown at this window size) follows.
//
// Script time is measured in the page: every display-frame callback, timer and key dispatch is
// timed from its start until the microtasks it queued (the renders it causes) have run, and the
// times are summed per display frame (from one frame's callbacks to the next). Also counted: the
// frame intervals (a held 60 fps means no gap much longer than 16.7 ms) and the long tasks
// (over 50 ms) the browser reports. On a shared machine those wall-clock figures take in the
// time other processes hold the cores, so the renderer's main-thread CPU time over the game
// (DevTools Performance.getMetrics: ThreadTime, ScriptDuration, LayoutDuration,
// RecalcStyleDuration) is printed per display frame as well, and the same figures are taken first
// on the idle menu for 15 s: what the game adds is the difference.
//
//   VELMORA_TEST_SERVER=<built velmora-test-server> node bench/bird/run.mjs [width]x[height]
//
// (default 1280x1100).
import { cpus, loadavg } from "node:os";
import { withBenchPage } from "../support/keypressBench.mjs";

const [width, height] = (process.argv[2] ?? "1280x1100").split("x").map(Number);
const IDLE_MS = 15_000;

/** Runs before the app: times every callback the app hands to the browser, per display frame. */
function instrument() {
  const clock = performance;
  const stats = { frames: [], intervals: [], longTasks: [], busy: 0, lastFrame: undefined };
  Object.assign(window, { birdBench: stats });

  // Until the microtasks queued before it (and a few hops of those they queue) have run.
  const afterMicrotasks = (done, hops = 8) => queueMicrotask(() => (hops > 1 ? afterMicrotasks(done, hops - 1) : done()));
  const timed = (fn) =>
    function (...args) {
      const start = clock.now();
      try {
        return fn.apply(this, args);
      } finally {
        afterMicrotasks(() => {
          stats.busy += clock.now() - start;
        });
      }
    };
  stats.timed = timed;

  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf(timed(callback));
  for (const name of ["setTimeout", "setInterval"]) {
    const original = window[name].bind(window);
    stats[name] = original;
    window[name] = (callback, ...rest) => original(typeof callback === "function" ? timed(callback) : callback, ...rest);
  }
  const onFrame = (now) => {
    if (stats.lastFrame !== undefined && stats.recording) {
      stats.frames.push(stats.busy);
      stats.intervals.push(now - stats.lastFrame);
    }
    stats.busy = 0;
    stats.lastFrame = now;
    raf(onFrame);
  };
  raf(onFrame);
  new PerformanceObserver((list) => {
    if (stats.recording) for (const entry of list.getEntries()) stats.longTasks.push(entry.duration);
  }).observe({ type: "longtask" });
}

/** Runs in the page: records `ms` of display frames with nothing pressed. */
function idle(ms) {
  const stats = window.birdBench;
  stats.recording = true;
  return new Promise((resolve) =>
    stats.setTimeout(() => {
      stats.recording = false;
      resolve({ frames: stats.frames.splice(0), intervals: stats.intervals.splice(0), longTasks: stats.longTasks.splice(0) });
    }, ms),
  );
}

/** Runs in the page: plays the game to its end, a key every 100 ms; resolves with the figures. */
function play() {
  const stats = window.birdBench;
  const shifted = { "`": "~", 1: "!", 2: "@", 3: "#", 4: "$", 5: "%", 6: "^", 7: "&", 8: "*", 9: "(", 0: ")", "-": "_", "=": "+", "[": "{", "]": "}", "\\": "|", ";": ":", "'": '"', ",": "<", ".": ">", "/": "?" };
  const keyForHint = () => {
    const cap = document.querySelector(".kp-key.kp-look-hint");
    if (cap === null) return "=";
    const key = cap.getAttribute("data-key");
    if (document.querySelector(".kp-shift.kp-look-hint") === null) return key;
    return shifted[key] ?? key.toUpperCase();
  };
  const press = stats.timed((key) => {
    window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
  });
  let presses = 0;
  let hits = 0;
  return new Promise((resolve) => {
    stats.recording = true;
    const driver = stats.setInterval(() => {
      if (document.querySelector(".bird-results") !== null) {
        clearInterval(driver);
        stats.recording = false;
        const result = (label) => document.querySelector(`.bird-result-box:nth-child(${label}) .bird-result-value`)?.textContent;
        resolve({ ...stats, presses, hits, heading: document.querySelector(".bird-results-title")?.textContent, score: result(1), missed: result(3) });
        return;
      }
      const flying = document.querySelectorAll(".bird-flyer").length;
      const key = flying > 6 ? keyForHint() : "=";
      if (key !== "=") hits += 1;
      presses += 1;
      press(key);
    }, 100);
  });
}

function percentile(sorted, p) {
  const rank = Math.ceil((p / 100) * sorted.length);
  return sorted[Math.min(sorted.length, Math.max(1, rank)) - 1];
}

await withBenchPage(async ({ page, base, browser }) => {
  await page.setViewportSize({ width, height });
  await page.addInitScript(instrument);
  await page.goto(`${base}/game/bird/`);
  await page.getByRole("button", { name: "Hard" }).click();
  const devtools = await page.context().newCDPSession(page);
  await devtools.send("Performance.enable");
  const metrics = async () =>
    Object.fromEntries((await devtools.send("Performance.getMetrics")).metrics.map(({ name, value }) => [name, value]));
  /** Runs `record` in the page; its figures with the wall time and the main-thread metrics per frame. */
  const measured = async (record, argument) => {
    const before = await metrics();
    const started = Date.now();
    const run = await page.evaluate(record, argument);
    const seconds = (Date.now() - started) / 1000;
    const after = await metrics();
    const perFrame = (name) => (((after[name] - before[name]) * 1000) / run.frames.length).toFixed(2);
    return { run, seconds, perFrame };
  };
  const summary = ({ run, seconds, perFrame }) => [
    `  frames ${run.frames.length} (${(run.frames.length / seconds).toFixed(1)} per second), intervals over 25 ms: ${run.intervals.filter((gap) => gap > 25).length}`,
    `  main thread per frame: CPU ${perFrame("ThreadTime")} ms; script ${perFrame("ScriptDuration")}, style ${perFrame("RecalcStyleDuration")}, layout ${perFrame("LayoutDuration")} ms`,
    `  long tasks (> 50 ms): ${run.longTasks.length}${run.longTasks.length ? `, longest ${Math.max(...run.longTasks).toFixed(1)} ms` : ""}`,
  ];

  const baseline = await measured(idle, IDLE_MS);
  await page.getByRole("button", { name: "Start Bird Typing" }).click();
  const game = await measured(play);
  const { run, seconds } = game;

  const frames = [...run.frames].sort((a, b) => a - b);
  const intervals = [...run.intervals].sort((a, b) => a - b);
  const row = (name, v, unit = "ms") =>
    `  ${name.padEnd(16)} median ${percentile(v, 50).toFixed(2).padStart(6)}   p99 ${percentile(v, 99).toFixed(2).padStart(6)}   max ${v[v.length - 1].toFixed(2).padStart(6)} ${unit}`;
  console.log(`Bird Typing, Hard, in Chromium ${browser.version()}, ${width} x ${height}: one game of ${seconds.toFixed(1)} s ("${run.heading}", score ${run.score}, ${run.missed} missed)`);
  console.log(`  ${run.presses} key-downs every 100 ms (${run.hits} aimed at the leftmost bird, the rest "=" mistakes), keyboard feedback flashing`);
  console.log(row("script / frame", frames));
  console.log(row("frame interval", intervals));
  for (const line of summary(game)) console.log(line);
  console.log(`the idle menu for ${baseline.seconds.toFixed(1)} s, for comparison (what the machine's load alone costs):`);
  for (const line of summary(baseline)) console.log(line);
  console.log(`machine: ${cpus().length} cores, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")} (other work inflates the figures)`);
  console.log("compare with: 60 fps leaves 16.7 ms per display frame for script, style, layout and paint together;");
  console.log("the script must take a small part of it at p99, with no long tasks and no frame intervals over 25 ms");
});
