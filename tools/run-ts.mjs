#!/usr/bin/env node
// Runs a TypeScript entry point under Node: Node cannot load .ts files here, so
// the entry and everything it imports (the app's own modules included) are
// bundled by Vite into one ES module in a temporary folder, which is then
// imported with the remaining command-line arguments in process.argv.
//
//   node tools/run-ts.mjs <entry.ts> [args...]
//
// The exit status is the entry's process.exitCode (or what it passes to
// process.exit). Benchmarks import `bundleTs` to build a browser bundle too.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { build } from "vite";

const repoRoot = resolve(import.meta.dirname, "..");

/**
 * Bundles `entry` into `${outDir}/${name}.mjs` and returns that path.
 * target "node": Node built-ins stay imports, every package is bundled in.
 * target "browser": one self-contained ES module for a page.
 */
export async function bundleTs(entry, outDir, { target = "node", name = "entry" } = {}) {
  const input = resolve(entry);
  const output = { format: "es", entryFileNames: `${name}.mjs`, codeSplitting: false };
  const common = {
    configFile: false,
    root: repoRoot,
    logLevel: "warn",
    publicDir: false,
    define: { "process.env.NODE_ENV": JSON.stringify("production") },
  };
  if (target === "node") {
    await build({
      ...common,
      ssr: { noExternal: true, target: "node" },
      build: {
        ssr: input,
        outDir,
        emptyOutDir: false,
        write: true,
        minify: false,
        rollupOptions: { output },
      },
    });
  } else {
    await build({
      ...common,
      build: {
        outDir,
        emptyOutDir: false,
        write: true,
        minify: false,
        copyPublicDir: false,
        rollupOptions: { input, output, preserveEntrySignatures: "exports-only" },
      },
    });
  }
  return join(outDir, `${name}.mjs`);
}

async function main() {
  const [entry, ...args] = process.argv.slice(2);
  if (!entry) {
    console.error("usage: node tools/run-ts.mjs <entry.ts> [args...]");
    process.exitCode = 2;
    return;
  }
  const outDir = mkdtempSync(join(tmpdir(), "velmora-run-ts-"));
  try {
    const bundled = await bundleTs(entry, outDir);
    process.argv = [process.argv[0], resolve(entry), ...args];
    await import(pathToFileURL(bundled).href);
  } finally {
    rmSync(outDir, { recursive: true, force: true });
  }
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
  await main();
}
