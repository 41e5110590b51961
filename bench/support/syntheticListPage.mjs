// The harness of the benchmarks that run the app's own modules on the synthetic full-size word
// list in Debian's Chromium: the page script (a TypeScript entry bundled for the browser) and the
// list are served from memory by a loopback HTTP server, the list at the app's path
// "/englishtopwo.json"; the app itself gets it from the in-process asset store.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { bundleTs } from "../../tools/run-ts.mjs";

const repoRoot = resolve(import.meta.dirname, "../..");

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

/**
 * Bundles `pageEntry`, serves it with the synthetic list, opens it in Chromium once the entry has
 * set `globalThis[ready]`, and hands `run` that page, `freshPage()` to open another one (nothing
 * compiled or cached yet, like a screen opening), the browser and the list's size in bytes.
 */
export async function withSyntheticListPage(pageEntry, ready, run) {
  const work = mkdtempSync(join(tmpdir(), "velmora-bench-list-"));
  let server;
  let browser;
  try {
    const generator = await import(
      pathToFileURL(
        await bundleTs(resolve(repoRoot, "tools/synthetic-dictionary/syntheticDictionary.ts"), join(work, "node"), { name: "synthetic" }),
      ).href
    );
    const dictionary = Buffer.from(generator.serialiseDictionary(generator.buildSyntheticDictionary()), "utf8");
    const script = readFileSync(await bundleTs(pageEntry, join(work, "page"), { target: "browser", name: "bench" }));

    const files = {
      "/": ["text/html; charset=utf-8", Buffer.from('<!doctype html><meta charset="utf-8"><script type="module" src="/bench.mjs"></script>')],
      "/bench.mjs": ["text/javascript; charset=utf-8", script],
      "/englishtopwo.json": ["application/json", dictionary],
    };
    server = createServer((req, res) => {
      const file = files[req.url ?? ""];
      if (!file) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { "Content-Type": file[0], "Content-Length": file[1].length, "Cache-Control": "no-store" }).end(file[1]);
    });
    await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
    const origin = `http://127.0.0.1:${server.address().port}`;

    browser = await chromium.launch({
      executablePath: "/usr/bin/chromium",
      args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
    });
    const freshPage = async () => {
      const page = await browser.newPage();
      await page.goto(`${origin}/`);
      await page.waitForFunction((name) => typeof globalThis[name] === "function", ready);
      return page;
    };
    return await run({ page: await freshPage(), freshPage, browser, listBytes: dictionary.length });
  } finally {
    await browser?.close();
    server?.close();
    rmSync(work, { recursive: true, force: true });
  }
}
