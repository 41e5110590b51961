#!/usr/bin/env node
// Key-press cost in the Normal typing game: in Debian's Chromium, the built app runs a game on
// built-in text 4 (78 code points; the word list is withheld and Math.random fixed so the draw is
// known), with the figures row (WPM, accuracy, errors) redrawn on every press. The page dispatches
// window key-downs itself and times each one:
//   - work: from the key-down to the panel's new state committed to the document and laid out
//     (all microtasks, so every render the press causes, then a forced style and layout);
//   - to frame: from the key-down to the end of the next display frame after it (requestAnimationFrame,
//     then a task), which also holds the wait for the frame's slot.
// Presses: the key values that type the text unit by unit (US keys where one exists, input-method
// values for the characters no key types), with a wrong key ("x") before every tenth stroke. The
// press that completes the text is timed too (it raises the toast and draws the next panel); then
// "Start Game" restarts on text 4 (not timed), which also keeps the 60-second clock from ending.
//
//   VELMORA_TEST_SERVER=<built velmora-test-server> node bench/normal-keypress/run.mjs [presses]
//
// (default 1000 presses after 100 warm-up presses).
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { bundleTs } from "../../tools/run-ts.mjs";
import { presses, printTimings, warmUp, withBenchPage } from "../support/keypressBench.mjs";

const here = import.meta.dirname;
/** Draws: 0.7 picks text 4 of the five built-in texts at each start, 0.1 another text after a completion. */
const DRAWS = [0.7, 0.1];

/** Runs in the page: times `count` presses of `strokes` on `text`; [work, to frame] ms for each. */
async function pagePresses({ count, text, strokes }) {
  const channel = new MessageChannel();
  let taskDone = () => {};
  channel.port1.onmessage = () => taskDone();
  const nextTask = () => new Promise((resolve) => {
    taskDone = resolve;
    channel.port2.postMessage(0);
  });
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => nextTask().then(resolve)));
  const shownText = () => document.querySelector(".normal-game-target")?.textContent ?? "";
  const startOnText = async () => {
    while (shownText() !== text) {
      document.querySelector(".normal-game-action").click();
      await nextFrame();
    }
  };

  await startOnText();
  const results = [];
  let position = 0;
  let wrongDone = false;
  while (results.length < count) {
    if (position === strokes.length) {
      await startOnText();
      position = 0;
      continue;
    }
    let key;
    if (position % 10 === 9 && !wrongDone) {
      key = "x";
      wrongDone = true;
    } else {
      key = strokes[position];
      position += 1;
      wrongDone = false;
    }
    const start = performance.now();
    window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
    await nextTask();
    void document.body.offsetHeight;
    const work = performance.now() - start;
    await nextFrame();
    results.push([work, performance.now() - start]);
  }
  return results;
}

const work = mkdtempSync(join(tmpdir(), "velmora-bench-normal-"));
try {
  const model = await import(
    pathToFileURL(await bundleTs(resolve(here, "strokes.ts"), work, { name: "strokes" })).href
  );
  const { text, strokes } = model.benchmarkText();
  await withBenchPage(async ({ page, base, browser }) => {
    await page.addInitScript((draws) => {
      let i = 0;
      Math.random = () => draws[i++ % draws.length];
    }, DRAWS);
    await page.goto(`${base}/game/normal/`);
    await page.waitForSelector(".normal-game-action");

    await page.evaluate(pagePresses, { count: warmUp, text, strokes });
    const results = await page.evaluate(pagePresses, { count: presses, text, strokes });

    printTimings([
      `Normal typing game key-press in Chromium ${browser.version()}, 800 x 600, text of ${[...text].length} code points`,
      `(${strokes.length} strokes), figures row live; ${results.length} timed presses after ${warmUp} warm-up presses (milliseconds):`,
    ], results);
  });
} finally {
  rmSync(work, { recursive: true, force: true });
}
