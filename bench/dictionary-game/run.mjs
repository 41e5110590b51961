#!/usr/bin/env node
// Key press to rendered frame in the Dictionary typing game: in Debian's Chromium, the built app
// plays a Hard game over three synthetic words of 80 code points each, and the page dispatches
// window key-downs itself, timing each one:
//   - work: from the key-down to the screen's new state committed to the document and laid out
//     (all microtasks, so every render the press causes, then a forced style and layout);
//   - to frame: from the key-down to the end of the next display frame after it (requestAnimationFrame,
//     then a task), which also holds the wait for the frame's slot.
// Presses: the word's own code points one after another (the key values an input method delivers,
// so every position can be reached), with a wrong key ("Enter") before every tenth; the press that
// completes a word (score, green flash, next word drawn) is timed too. When the clock ends a game,
// "Play Again" starts the next one (not timed).
// The same presses are timed on a page that only echoes the key into one element: the floor of
// the engine on this machine, which the game's figures are read against. The two pages take turns
// in batches of 100 presses, so a change in the machine's load falls on both alike.
//
//   VELMORA_TEST_SERVER=<built velmora-test-server> node bench/dictionary-game/run.mjs [presses]
//
// (default 1000 presses after 100 warm-up presses).
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { bundleTs } from "../../tools/run-ts.mjs";
import { presses, printTimings, warmUp, withBenchPage } from "../support/keypressBench.mjs";

const here = import.meta.dirname;

/** Runs in the page: times `count` presses and returns [work, to frame] in milliseconds for each. */
async function pagePresses({ count, echo }) {
  const channel = new MessageChannel();
  let taskDone = () => {};
  channel.port1.onmessage = () => taskDone();
  const nextTask = () => new Promise((resolve) => {
    taskDone = resolve;
    channel.port2.postMessage(0);
  });
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => nextTask().then(resolve)));
  const target = () => Array.from(document.querySelectorAll(".dict-game-char"), (c) => c.textContent);
  const typedLength = () => document.querySelectorAll(".dict-char-correct").length;

  const results = [];
  let wrongDone = false;
  while (results.length < count) {
    let key = "ၥ";
    if (!echo) {
      const again = document.querySelector(".race-result-card .button-primary");
      if (again) {
        again.click();
        await nextFrame();
        continue;
      }
      const position = typedLength();
      if (position % 10 === 9 && !wrongDone) {
        key = "Enter";
        wrongDone = true;
      } else {
        key = target()[position];
        wrongDone = false;
      }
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

const BATCH = 100;

/** The floor: a page of the same engine that only writes each key into one element. */
const ECHO_PAGE = `<!doctype html><p id="echo" style="font: 48px sans-serif"></p>
<script>addEventListener("keydown", (e) => { echo.textContent = e.key; e.preventDefault(); });</script>`;

const work = mkdtempSync(join(tmpdir(), "velmora-bench-dictgame-"));
try {
  const model = await import(pathToFileURL(await bundleTs(resolve(here, "words.ts"), work, { name: "words" })).href);
  const records = model.benchmarkRecords();
  await withBenchPage(async ({ page, base, browser }) => {
    await page.unroute("**/englishtopwo.json");
    await page.route("**/englishtopwo.json", (route) =>
      route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(records) }),
    );
    await page.goto(`${base}/game/dictionary/`);
    await page.click(".dict-level-btn-hard");
    await page.click(".race-start-btn");
    const length = await page.$$eval(".dict-game-char", (chars) => chars.length);
    if (length !== model.WORD_LENGTH) throw new Error(`expected a word of ${model.WORD_LENGTH} code points, found ${length}`);

    const echoPage = await browser.newPage({ viewport: { width: 800, height: 600 } });
    await echoPage.setContent(ECHO_PAGE);
    await page.evaluate(pagePresses, { count: warmUp, echo: false });
    await echoPage.evaluate(pagePresses, { count: warmUp, echo: true });
    const game = [];
    const floor = [];
    while (game.length < presses) {
      const batch = Math.min(BATCH, presses - game.length);
      game.push(...(await page.evaluate(pagePresses, { count: batch, echo: false })));
      floor.push(...(await echoPage.evaluate(pagePresses, { count: batch, echo: true })));
    }

    printTimings([
      `Dictionary typing game key-press in Chromium ${browser.version()}, 800 x 600, words of ${length} code points,`,
      `${game.length} timed presses after ${warmUp} warm-up presses (milliseconds):`,
    ], game);
    printTimings(["", `Floor: a page that only echoes the key, same engine and presses (milliseconds):`], floor);
  });
} finally {
  rmSync(work, { recursive: true, force: true });
}
