#!/usr/bin/env node
// Key-press cost on the Learn Typing screen: in Debian's Chromium, the built app shows the longest
// built-in exercise (advanced 2, 200 code points) and the page dispatches window key-downs itself,
// timing each one:
//   - work: from the key-down to the screen's new state committed to the document and laid out
//     (all microtasks, so every render the press causes, then a forced style and layout);
//   - to frame: from the key-down to the end of the next display frame after it (requestAnimationFrame,
//     then a task), which also holds the wait for the frame's slot.
// Presses: the exercise's own characters one after another (the key values an input method delivers,
// so every position can be reached), with a wrong key ("Enter") before every tenth character; Retry
// starts the text again after each completion (not timed).
//
//   VELMORA_TEST_SERVER=<built velmora-test-server> node bench/learn-keypress/run.mjs [presses]
//
// (default 1000 presses after 100 warm-up presses).
import { presses, printTimings, warmUp, withBenchPage } from "../support/keypressBench.mjs";

/** Runs in the page: times `count` presses and returns [work, to frame] in milliseconds for each. */
async function pagePresses(count) {
  const channel = new MessageChannel();
  let taskDone = () => {};
  channel.port1.onmessage = () => taskDone();
  const nextTask = () => new Promise((resolve) => {
    taskDone = resolve;
    channel.port2.postMessage(0);
  });
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => nextTask().then(resolve)));
  const spans = () => document.querySelectorAll(".dict-target-word > span");
  const target = Array.from(spans(), (span) => span.textContent).join("");
  const chars = Array.from(target);

  const results = [];
  let position = 0;
  let wrongDone = false;
  while (results.length < count) {
    let key;
    if (position === chars.length) {
      document.querySelector(".learn-retry-button").click();
      await nextFrame();
      position = 0;
      continue;
    }
    if (position % 10 === 9 && !wrongDone) {
      key = "Enter";
      wrongDone = true;
    } else {
      key = chars[position];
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
  const correct = document.querySelectorAll(".dict-char-correct").length;
  return { results, length: chars.length, correct };
}

await withBenchPage(async ({ page, base, browser }) => {
  await page.goto(`${base}/learn/`);
  await page.selectOption("#learn-level-select", "advanced");
  await page.selectOption("#learn-exercise-select", "1");
  const length = await page.$$eval(".dict-target-word > span", (s) => s.length);
  if (length !== 200) throw new Error(`expected the 200-code-point exercise, found ${length}`);

  await page.evaluate(pagePresses, warmUp);
  await page.click(".learn-retry-button");
  const { results } = await page.evaluate(pagePresses, presses);

  printTimings([
    `Learn Typing key-press in Chromium ${browser.version()}, 800 x 600, exercise of ${length} code points,`,
    `${results.length} timed presses after ${warmUp} warm-up presses (milliseconds):`,
  ], results);
});
