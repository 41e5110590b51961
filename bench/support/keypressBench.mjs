// The harness the key-press benchmarks share: the press count from the command line, the loopback
// server, Debian's Chromium with an 800 x 600 page (word list withheld, so the screens keep their
// built-in texts) and the printed figures.
import { spawn } from "node:child_process";
import { cpus, loadavg } from "node:os";
import { createInterface } from "node:readline";
import { chromium } from "playwright-core";

/** Timed presses: the first command-line argument, 1000 when omitted. */
export const presses = Number(process.argv[2] ?? 1000);
export const warmUp = 100;
const serverPath = process.env.VELMORA_TEST_SERVER ?? "build/tests/host/velmora-test-server";

export function percentile(sorted, p) {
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

/**
 * Starts the server and the browser, hands `run` an 800 x 600 page that cannot load the word list,
 * the server's origin and the browser, and stops both afterwards.
 */
export async function withBenchPage(run) {
  const { server, origin } = startServer();
  let browser;
  try {
    const base = await origin;
    browser = await chromium.launch({
      executablePath: "/usr/bin/chromium",
      args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
    });
    const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
    await page.route("**/englishtopwo.json", (route) => route.abort());
    return await run({ page, base, browser });
  } finally {
    await browser?.close();
    server.stdin.end();
    server.kill();
  }
}

/** Prints `heading` (lines), then median, p99 and max of the [work, to frame] timings in `results`. */
export function printTimings(heading, results) {
  const work = results.map((r) => r[0]).sort((a, b) => a - b);
  const frame = results.map((r) => r[1]).sort((a, b) => a - b);
  const row = (name, v) =>
    `  ${name.padEnd(9)} median ${percentile(v, 50).toFixed(2).padStart(6)}   p99 ${percentile(v, 99).toFixed(2).padStart(6)}   max ${v[v.length - 1].toFixed(2).padStart(6)}`;
  for (const line of heading) console.log(line);
  console.log(row("work", work));
  console.log(row("to frame", frame));
  console.log(`machine: ${cpus().length} cores, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")} (other work inflates the figures)`);
  console.log("compare with: one display frame at 60 Hz is 16.7 ms; the work must leave most of it free");
}
