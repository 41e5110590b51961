#!/usr/bin/env node
// A long text in the Normal typing game's text box: in Debian's Chromium, the built app runs a game
// on a built-in text (the word list is withheld), a Latin text of 10,000, 20,000 and 50,000
// characters is pasted into the box, and then one character is typed at its end, as an input event
// of the box. Each edit is timed from the input event to the panel's new state committed to the
// document and laid out (all microtasks, then a forced style and layout), and to the end of the next
// display frame. Five edits per length; the game is restarted for each length (not timed).
//
//   VELMORA_TEST_SERVER=<built velmora-test-server> node bench/normal-paste/run.mjs
import { cpus, loadavg } from "node:os";
import { withBenchPage } from "../support/keypressBench.mjs";

const LENGTHS = [10_000, 20_000, 50_000];
const EDITS = 5;

/** Runs in the page: pastes `length` characters, then types `edits` more; [work, to frame] ms for each. */
async function pageEdits({ length, edits }) {
  const channel = new MessageChannel();
  let taskDone = () => {};
  channel.port1.onmessage = () => taskDone();
  const nextTask = () => new Promise((resolve) => {
    taskDone = resolve;
    channel.port2.postMessage(0);
  });
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => nextTask().then(resolve)));
  const box = () => document.querySelector(".normal-game-textbox");
  const edit = async (value) => {
    const b = box();
    const start = performance.now();
    b.value = value;
    b.setSelectionRange(value.length, value.length);
    b.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertText" }));
    await nextTask();
    void document.body.offsetHeight;
    const work = performance.now() - start;
    await nextFrame();
    return [work, performance.now() - start];
  };
  document.querySelector(".normal-game-action").click();
  await nextFrame();
  const paste = await edit("uk f ".repeat(length / 5));
  const results = [];
  for (let i = 0; i < edits; i += 1) results.push(await edit(box().value + "u"));
  return { paste, results };
}

await withBenchPage(async ({ page, base, browser }) => {
  await page.goto(`${base}/game/normal/`);
  await page.waitForSelector(".normal-game-action");
  console.log(`Normal typing game, a long text in the text box, Chromium ${browser.version()}, 800 x 600 (milliseconds):`);
  for (const length of LENGTHS) {
    const { paste, results } = await page.evaluate(pageEdits, { length, edits: EDITS });
    const median = (i) => results.map((r) => r[i]).sort((a, b) => a - b)[Math.floor(EDITS / 2)];
    console.log(
      `  ${String(length).padStart(6)} characters: paste work ${paste[0].toFixed(1).padStart(7)}, to frame ${paste[1].toFixed(1).padStart(7)}; ` +
        `next edit (median of ${EDITS}) work ${median(0).toFixed(1).padStart(6)}, to frame ${median(1).toFixed(1).padStart(6)}`,
    );
    await page.goto(`${base}/game/normal/`);
    await page.waitForSelector(".normal-game-action");
  }
});
console.log(`machine: ${cpus().length} cores, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")} (other work inflates the figures)`);
console.log("compare with: one display frame at 60 Hz is 16.7 ms; a quadratic conversion took seconds at 20,000 characters");
