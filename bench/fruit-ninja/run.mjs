#!/usr/bin/env node
// Frame cost of the Fruit Ninja game: in Debian's Chromium, the built app plays one whole 60-second
// game at Hard and Very Fast (a fruit every 438 ms, the most the game throws) on the built-in pools.
// A driver in the page slices each fruit only once it is falling and about to leave the arena, so
// the arena holds as many fruits as the game ever shows and no life is lost; it slices by key-downs
// that carry the fruit's text (as an input method delivers it).
//
// Measured in the page, for the display frames of the game:
//   - frame script: per display frame, the time spent in the page's frame callbacks (the game's
//     step, the transform writes and any render a spawn or a miss causes), microtasks included;
//   - frame interval: time between consecutive display frames (60 Hz gives 16.7 ms);
//   - slice: from a key-down to the slice rendered (microtasks included);
//   - long tasks (50 ms or more) reported by the browser during the game;
//   - style recalculations and layouts the browser did during the game (the engine's own counters):
//     moving fruits by transforms needs no layout, so layouts come only with spawns and slices.
//
//   VELMORA_TEST_SERVER=<built velmora-test-server> node bench/fruit-ninja/run.mjs [WIDTHxHEIGHT]
//
// (default window 800x600).
import { cpus, loadavg } from "node:os";
import { percentile, withBenchPage } from "../support/keypressBench.mjs";

const [width, height] = (process.argv[2] ?? "800x600").split("x").map(Number);

/** Runs in the page before its scripts: times every frame callback and collects long tasks. */
function instrument() {
  const raf = window.requestAnimationFrame.bind(window);
  const bench = { recording: false, frames: new Map(), slices: [], longTasks: [], counts: [] };
  Object.assign(window, { velmoraBench: bench, benchFrame: raf });
  window.requestAnimationFrame = (callback) =>
    raf((timestamp) => {
      const start = performance.now();
      try {
        callback(timestamp);
      } finally {
        // Queued after any render the callback asked for, so that render is counted too.
        queueMicrotask(() => {
          if (bench.recording) bench.frames.set(timestamp, (bench.frames.get(timestamp) ?? 0) + performance.now() - start);
        });
      }
    });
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
      const words = document.querySelectorAll(".fn-word");
      if (words.length === 0 && document.querySelector(".fn-arena") === null) {
        resolve();
        return;
      }
      bench.counts.push(words.length);
      for (const word of words) {
        const y = yOf(word);
        const falling = y > (lastY.get(word) ?? Infinity);
        lastY.set(word, y);
        if (falling && y > arenaHeight - 30) slice(word.textContent);
      }
      window.benchFrame(drive);
    };
    window.benchFrame(drive);
  });
  bench.recording = false;
  const stat = (label) =>
    [...document.querySelectorAll(".fn-result .stat-card")].find((card) => card.textContent.includes(label))?.querySelector(".stat-value")?.textContent;
  return {
    frames: [...bench.frames.entries()].sort((a, b) => a[0] - b[0]),
    slices: bench.slices,
    longTasks: bench.longTasks,
    counts: bench.counts,
    arenaHeight,
    heading: document.querySelector(".race-result-title")?.textContent,
    sliced: stat("Sliced"),
    missed: stat("Missed"),
  };
}

await withBenchPage(
  async ({ page, base, browser }) => {
    await page.addInitScript(instrument);
    await page.goto(`${base}/game/fruit-ninja/`);
    await page.waitForSelector(".fn-menu");
    await page.getByRole("button", { name: "Hard" }).click();
    await page.getByRole("button", { name: "Very Fast" }).click();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Performance.enable");
    const metric = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
    await page.getByRole("button", { name: "Start Game" }).click();
    await page.waitForSelector(".fn-arena");
    const before = await metric();
    const result = await page.evaluate(playGame);
    const after = await metric();

    const ms = (v) => v.toFixed(2).padStart(6);
    const row = (name, values) => {
      const sorted = [...values].sort((a, b) => a - b);
      return `  ${name.padEnd(15)} median ${ms(percentile(sorted, 50))}   p99 ${ms(percentile(sorted, 99))}   max ${ms(sorted[sorted.length - 1])}   (${sorted.length})`;
    };
    const stamps = result.frames.map(([t]) => t);
    const intervals = stamps.slice(1).map((t, i) => t - stamps[i]);
    const seconds = (stamps[stamps.length - 1] - stamps[0]) / 1000;
    const most = Math.max(...result.counts);
    const atMost = result.counts.filter((c) => c === most).length;
    const delta = (name) => after[name] - before[name];

    console.log(`Fruit Ninja game in Chromium ${browser.version()}, ${width} x ${height} (arena ${result.arenaHeight} px high), Hard / Very Fast,`);
    console.log(`one whole game: ${result.heading} ${result.sliced} sliced, ${result.missed} missed, ${stamps.length} display frames in ${seconds.toFixed(1)} s (${(stamps.length / seconds).toFixed(1)} per second)`);
    console.log(`fruits on screen: at most ${most} (in ${atMost} frames), median ${percentile([...result.counts].sort((a, b) => a - b), 50)}`);
    console.log("milliseconds:");
    console.log(row("frame script", result.frames.map(([, d]) => d)));
    console.log(row("frame interval", intervals));
    console.log(row("slice", result.slices));
    console.log(`  frames over 25 ms apart (a missed 60 Hz frame): ${intervals.filter((i) => i > 25).length}`);
    console.log(`  long tasks: ${result.longTasks.length}${result.longTasks.length ? ` (longest ${Math.max(...result.longTasks).toFixed(0)} ms)` : ""}`);
    console.log(
      `  engine during the game: ${delta("RecalcStyleCount")} style recalculations, ${delta("LayoutCount")} layouts, ` +
        `script ${(delta("ScriptDuration") * 1000).toFixed(0)} ms, style ${(delta("RecalcStyleDuration") * 1000).toFixed(0)} ms, layout ${(delta("LayoutDuration") * 1000).toFixed(0)} ms`,
    );
    console.log(`machine: ${cpus().length} cores, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")} (other work inflates the figures)`);
    console.log("compare with: one display frame at 60 Hz is 16.7 ms; the frame script must leave most of it free,");
    console.log("frames must come every 16.7 ms with none missed and no long task, and layouts must stay far below the frame count");
  },
  { width, height },
);
