#!/usr/bin/env node
// Key-press cost on the Learn Typing screen, in Debian's Chromium. The page dispatches window
// key-downs itself and times each one:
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
// The word list is withheld: the longest built-in exercise (advanced 2, 200 code points); 1000
// presses after 100 warm-up presses unless told otherwise.
//
//   VELMORA_TEST_SERVER=... node bench/learn-keypress/run.mjs --list-sizes [presses] [rounds]
//
// Whether one key's work grows with the word list: three pages side by side, the echo page
// (bench/floor/echo.html, the least a page can do with a key) and the screen reading the synthetic
// full-size list and ten times it, each on the advanced level's first exercise of 16 code points
// (the level's exercise drop-down holds one entry per exercise, so it grows with the list). The
// pages take turns, `presses` presses each per round (default 100, 5 rounds after a warm-up);
// ratios are medians over the rounds.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { cpus, loadavg, tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { bundleTs } from "../../tools/run-ts.mjs";
import { median, reportFigure } from "../support/figures.mjs";
import { percentile, printTimings, warmUp, withBenchPage } from "../support/keypressBench.mjs";

const here = import.meta.dirname;
const EXERCISE_LENGTH = 16;

/**
 * Runs in the page: times `count` presses of `chars` (from `start`, Enter before every tenth) and
 * returns { results: [work, to frame] ms per press, next: where to go on }. At the end of the text
 * the Retry button, where there is one, starts it again (not timed).
 */
async function pagePresses({ count, chars, start = 0 }) {
  const channel = new MessageChannel();
  let taskDone = () => {};
  channel.port1.onmessage = () => taskDone();
  const nextTask = () => new Promise((resolve) => {
    taskDone = resolve;
    channel.port2.postMessage(0);
  });
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => nextTask().then(resolve)));

  const results = [];
  let position = start;
  let wrongDone = false;
  while (results.length < count) {
    let key;
    if (position === chars.length) {
      document.querySelector(".learn-retry-button")?.click();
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
    const begin = performance.now();
    window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
    await nextTask();
    void document.body.offsetHeight;
    const work = performance.now() - begin;
    await nextFrame();
    results.push([work, performance.now() - begin]);
  }
  return { results, next: position };
}

const targetChars = (page) => page.$$eval(".dict-target-word > span", (spans) => spans.map((s) => s.textContent ?? ""));

async function builtInRun(page, base, browser, presses) {
  await page.goto(`${base}/learn/`);
  await page.selectOption("#learn-level-select", "advanced");
  await page.selectOption("#learn-exercise-select", "1");
  const chars = await targetChars(page);
  if (chars.length !== 200) throw new Error(`expected the 200-code-point exercise, found ${chars.length}`);

  await page.evaluate(pagePresses, { count: warmUp, chars });
  await page.click(".learn-retry-button");
  const { results } = await page.evaluate(pagePresses, { count: presses, chars });
  printTimings([
    `Learn Typing key-press in Chromium ${browser.version()}, 800 x 600, exercise of ${chars.length} code points,`,
    `${results.length} timed presses after ${warmUp} warm-up presses (milliseconds):`,
  ], results);
}

/** Opens the screen on the word list `list` at the advanced level's first 16-code-point exercise. */
async function openOnList(browser, base, list) {
  const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
  await page.route("**/englishtopwo.json", (route) =>
    route.fulfill({ status: 200, contentType: "application/json", body: list.text }));
  await page.goto(`${base}/learn/`);
  await page.selectOption("#learn-level-select", "advanced");
  const advanced = list.sets.advanced;
  await page.waitForFunction((n) => document.querySelectorAll("#learn-exercise-select option").length === n, advanced.length);
  const index = advanced.findIndex((text) => [...text].length === EXERCISE_LENGTH);
  await page.selectOption("#learn-exercise-select", String(index));
  const chars = await targetChars(page);
  if (chars.join("") !== advanced[index]) throw new Error("the screen does not show the chosen exercise");
  return { page, chars, options: advanced.length };
}

async function listSizesRun(browser, base, presses, rounds) {
  const work = mkdtempSync(join(tmpdir(), "velmora-bench-learn-"));
  try {
    const lists = await import(pathToFileURL(await bundleTs(resolve(here, "../support/syntheticLists.ts"), work, { name: "lists" })).href);
    const sizes = [1, 10].map((times) => ({ times, list: lists.benchList(times) }));
    const screens = [];
    for (const { times, list } of sizes) screens.push({ name: `list x${times}`, records: list.records, ...(await openOnList(browser, base, list)) });
    const echo = await browser.newPage({ viewport: { width: 800, height: 600 } });
    await echo.setContent(readFileSync(resolve(here, "../floor/echo.html"), "utf8"));
    const pages = [{ name: "echo page", page: echo, chars: screens[0].chars }, ...screens];

    for (const p of pages) p.next = (await p.page.evaluate(pagePresses, { count: warmUp, chars: p.chars })).next;
    const perRound = pages.map(() => []);
    const all = pages.map(() => []);
    for (let round = 0; round < rounds; round++) {
      for (const [i, p] of pages.entries()) {
        await p.page.bringToFront();
        const { results, next } = await p.page.evaluate(pagePresses, { count: presses, chars: p.chars, start: p.next });
        p.next = next;
        all[i].push(...results);
        perRound[i].push([median(results.map((r) => r[0])), median(results.map((r) => r[1]))]);
      }
    }

    const summary = (values) => {
      const sorted = [...values].sort((a, b) => a - b);
      return `median ${percentile(sorted, 50).toFixed(2).padStart(6)}  p99 ${percentile(sorted, 99).toFixed(2).padStart(6)}`;
    };
    console.log(`Learn Typing key-press in Chromium ${browser.version()}, 800 x 600, exercise of ${EXERCISE_LENGTH} code points`);
    console.log(`(advanced level), against the echo page; ${rounds} rounds of ${presses} presses per page after ${warmUp}`);
    console.log("warm-up presses (milliseconds):");
    for (const [i, p] of pages.entries()) {
      const what = p.records ? `${p.records} records, drop-down of ${p.options} exercises` : "the floor";
      console.log(`  ${p.name.padEnd(10)} work ${summary(all[i].map((r) => r[0]))}   to frame ${summary(all[i].map((r) => r[1]))}   (${what})`);
    }
    // Per round each page's medians and their ratios; a figure is the median over the rounds.
    const [echoAt, oneAt, tenAt] = [0, 1, 2];
    const ratio = (a, b, column) => median(perRound[a].map((r, round) => r[column] / perRound[b][round][column]));
    const overRounds = (at, column) => median(perRound[at].map((r) => r[column]));
    const oneVsEcho = ratio(oneAt, echoAt, 1);
    const tenVsEcho = ratio(tenAt, echoAt, 1);
    const growth = ratio(tenAt, oneAt, 0);
    console.log(`to frame vs the echo page: full list ${oneVsEcho.toFixed(2)} x, ten times the list ${tenVsEcho.toFixed(2)} x (goal at most 1.5 x)`);
    console.log(`work, ten times the list vs the full list: ${growth.toFixed(2)} x (goal: no growth)`);
    console.log(`machine: ${cpus().length} cores, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")} (other work inflates the figures)`);
    const goal = { ratio: 1.5 };
    reportFigure({ figure: "Learn Typing key to frame, full list (Chromium)", tutor: overRounds(oneAt, 1), floor: overRounds(echoAt, 1), unit: "ms", ratio: oneVsEcho, goal });
    reportFigure({ figure: "Learn Typing key to frame, list x10 (Chromium)", tutor: overRounds(tenAt, 1), floor: overRounds(echoAt, 1), unit: "ms", ratio: tenVsEcho, goal });
    reportFigure({ figure: "Learn Typing one key's work, x10 vs x1 list (Chromium)", tutor: overRounds(tenAt, 0), floor: overRounds(oneAt, 0), unit: "ms", ratio: growth, goal: { ratio: 1.2, text: "no growth (<= 1.2 x)" } });
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

const args = process.argv.slice(2);
await withBenchPage(async ({ page, base, browser }) => {
  if (args[0] === "--list-sizes") await listSizesRun(browser, base, Number(args[1] ?? 100), Number(args[2] ?? 5));
  else await builtInRun(page, base, browser, Number(args[0] ?? 1000));
});
