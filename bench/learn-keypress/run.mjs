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
import { spawn } from "node:child_process";
import { cpus, loadavg } from "node:os";
import { createInterface } from "node:readline";
import { chromium } from "playwright-core";

const presses = Number(process.argv[2] ?? 1000);
const warmUp = 100;
const serverPath = process.env.VELMORA_TEST_SERVER ?? "build/tests/host/velmora-test-server";

function percentile(sorted, p) {
  const rank = Math.ceil((p / 100) * sorted.length);
  return sorted[Math.min(sorted.length, Math.max(1, rank)) - 1];
}

function startServer() {
  const server = spawn(serverPath, [], { stdio: ["pipe", "pipe", "inherit"] });
  const origin = new Promise((resolve, reject) => {
    server.once("error", reject);
    createInterface({ input: server.stdout }).once("line", resolve);
  });
  return { server, origin };
}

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

const { server, origin } = startServer();
let browser;
try {
  const base = await origin;
  browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
  });
  const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
  // Without the word list the levels keep their built-in exercises, among them the longest one.
  await page.route("**/englishtopwo.json", (route) => route.abort());
  await page.goto(`${base}/learn/`);
  await page.selectOption("#learn-level-select", "advanced");
  await page.selectOption("#learn-exercise-select", "1");
  const length = await page.$$eval(".dict-target-word > span", (s) => s.length);
  if (length !== 200) throw new Error(`expected the 200-code-point exercise, found ${length}`);

  await page.evaluate(pagePresses, warmUp);
  await page.click(".learn-retry-button");
  const { results } = await page.evaluate(pagePresses, presses);

  const work = results.map((r) => r[0]).sort((a, b) => a - b);
  const frame = results.map((r) => r[1]).sort((a, b) => a - b);
  const row = (name, v) =>
    `  ${name.padEnd(9)} median ${percentile(v, 50).toFixed(2).padStart(6)}   p99 ${percentile(v, 99).toFixed(2).padStart(6)}   max ${v[v.length - 1].toFixed(2).padStart(6)}`;
  console.log(`Learn Typing key-press in Chromium ${browser.version()}, 800 x 600, exercise of ${length} code points,`);
  console.log(`${results.length} timed presses after ${warmUp} warm-up presses (milliseconds):`);
  console.log(row("work", work));
  console.log(row("to frame", frame));
  console.log(`machine: ${cpus().length} cores, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")} (other work inflates the figures)`);
  console.log("compare with: one display frame at 60 Hz is 16.7 ms; the work must leave most of it free");
} finally {
  await browser?.close();
  server.stdin.end();
  server.kill();
}
