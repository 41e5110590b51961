#!/usr/bin/env node
// Frame cost of the racing car game's race view in Debian's Chromium, while the computer car moves
// every 150 ms and keys arrive at 10 per second. The built app runs races at Hard on the built-in
// prompts (the word list is withheld); each ended race is started again with "Race Again" (its
// countdown is not timed). Every computer-car step and every key is timed in the page:
//   - script: from the start of the step's timer callback (or the key-down) to the end of the
//     render it causes (the handler, then the render's microtask);
//   - work: script plus a forced style and layout of the new state;
//   - to frame: to the end of the next display frame after it (requestAnimationFrame, then a
//     task), which also holds the wait for the frame's slot.
// The steps are timed by wrapping the page's 150 ms interval callbacks before the app loads.
// Keys, in every ten: 3 correct (the prompt's own text, as an input method delivers it), 6 wrong
// ("x") and 1 Escape, so the player's car gains as much as it loses and the computer car runs
// each race to its end (about 20 s).
//
//   VELMORA_TEST_SERVER=<built velmora-test-server> node bench/race/run.mjs [seconds]
//
// (default 60 measured seconds after 5 warm-up seconds).
import { printMachineAndFrame, timingRows, withBenchPage } from "../support/keypressBench.mjs";

const seconds = Number(process.argv[2] ?? 60);
const warmUpSeconds = 5;
const STEP_MS = 150;
const KEY_MS = 100;
const PATTERN = ["correct", "wrong", "wrong", "correct", "wrong", "wrong", "escape", "correct", "wrong", "wrong"];
const COLUMNS = ["script", "work", "to frame"];

/** Runs in the page before the app: times each run of a `stepMs` interval while recording is on. */
function timeSteps(stepMs) {
  const channel = new MessageChannel();
  const waiting = [];
  channel.port1.onmessage = () => waiting.shift()?.();
  const nextTask = () => new Promise((resolve) => {
    waiting.push(resolve);
    channel.port2.postMessage(0);
  });
  const bench = { recording: false, steps: [], nextTask };
  window.__raceBench = bench;
  const setInterval = window.setInterval.bind(window);
  window.setInterval = (handler, ms, ...rest) => {
    if (ms !== stepMs || typeof handler !== "function") return setInterval(handler, ms, ...rest);
    return setInterval(() => {
      const start = performance.now();
      handler();
      // Queued after the render the step asked for, so it runs once that render is done.
      queueMicrotask(() => {
        const script = performance.now() - start;
        void document.body.offsetHeight;
        const row = [script, performance.now() - start, Number.NaN];
        if (!bench.recording) return;
        bench.steps.push(row);
        requestAnimationFrame(() => void nextTask().then(() => (row[2] = performance.now() - start)));
      });
    }, ms);
  };
}

/** Runs in the page: keys every `keyMs` for `durationMs`; [script, work, to frame] per key kind. */
async function runKeys({ durationMs, keyMs, pattern, record }) {
  const bench = window.__raceBench;
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => void bench.nextTask().then(resolve)));
  const keys = { correct: [], wrong: [], escape: [] };
  bench.recording = record;
  const end = performance.now() + durationMs;
  let due = performance.now();
  let index = 0;
  while (performance.now() < end) {
    due += keyMs;
    await new Promise((resolve) => setTimeout(resolve, Math.max(0, due - performance.now())));
    const again = [...document.querySelectorAll(".race-result-actions button")].find((b) => b.textContent === "Race Again");
    if (again !== undefined) {
      again.click();
      continue;
    }
    if (document.querySelector(".race-playing") === null) continue;
    const kind = pattern[index++ % pattern.length];
    const key = kind === "correct" ? document.querySelector(".race-prompt-char").textContent : kind === "wrong" ? "x" : "Escape";
    const start = performance.now();
    window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
    await null; // after the render the key asked for
    const script = performance.now() - start;
    void document.body.offsetHeight;
    const work = performance.now() - start;
    await nextFrame();
    if (record) keys[kind].push([script, work, performance.now() - start]);
  }
  bench.recording = false;
  await nextFrame();
  return { keys, steps: bench.steps.filter((row) => !Number.isNaN(row[2])) };
}

await withBenchPage(async ({ page, base, browser }) => {
  await page.addInitScript(timeSteps, STEP_MS);
  await page.goto(`${base}/game/car/`);
  await page.getByRole("button", { name: /Hard/ }).click();
  await page.getByRole("button", { name: /Start Race/ }).click();
  await page.waitForSelector(".race-playing");

  await page.evaluate(runKeys, { durationMs: warmUpSeconds * 1000, keyMs: KEY_MS, pattern: PATTERN, record: false });
  const { keys, steps } = await page.evaluate(runKeys, { durationMs: seconds * 1000, keyMs: KEY_MS, pattern: PATTERN, record: true });

  console.log(`Racing car game, race view in Chromium ${browser.version()}, 800 x 600, level Hard, built-in prompts:`);
  console.log(`the computer car steps every ${STEP_MS} ms while keys arrive every ${KEY_MS} ms (3 correct, 6 wrong, 1 Escape`);
  console.log(`in every 10; ended races started again); ${seconds} s measured after ${warmUpSeconds} s warm-up (milliseconds):`);
  const groups = [
    ["computer car step", steps],
    ["correct key", keys.correct],
    ["wrong key", keys.wrong],
    ["Escape", keys.escape],
  ];
  for (const [name, rows] of groups) {
    console.log(`${name} (${rows.length}):`);
    for (const line of timingRows(rows, COLUMNS)) console.log(line);
  }
  printMachineAndFrame();
});
