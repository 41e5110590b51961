import { spawn, type ChildProcess } from "node:child_process";
import { createInterface } from "node:readline";
import type { TestProject } from "vitest/node";

declare module "vitest" {
  export interface ProvidedContext {
    /** Origin of the loopback server, e.g. "http://127.0.0.1:40619" (no trailing slash). */
    baseUrl: string;
  }
}

const START_TIMEOUT_MS = 15_000;
const STOP_TIMEOUT_MS = 5_000;

// Starts the loopback server that answers through the product's own asset
// handler and hands its origin to the tests as "baseUrl".
export default async function setup(project: TestProject): Promise<() => Promise<void>> {
  const binary = process.env.VELMORA_TEST_SERVER;
  if (!binary) {
    throw new Error(
      "VELMORA_TEST_SERVER is not set: point it at a built velmora-test-server, " +
        "e.g. VELMORA_TEST_SERVER=build/tests/host/velmora-test-server (ctest sets it).",
    );
  }
  // The server also stops when its standard input closes, so it cannot
  // outlive this process even if teardown never runs.
  const server = spawn(binary, [], { stdio: ["pipe", "pipe", "inherit"] });
  try {
    project.provide("baseUrl", await readOrigin(server, binary));
  } catch (error) {
    await stop(server);
    throw error;
  }
  return () => stop(server);
}

function readOrigin(server: ChildProcess, binary: string): Promise<string> {
  return new Promise((resolve, reject) => {
    const lines = createInterface({ input: server.stdout! });
    const fail = (why: string) => {
      clearTimeout(timer);
      lines.close();
      reject(new Error(`velmora-test-server (${binary}) ${why}`));
    };
    const timer = setTimeout(() => fail(`printed no address within ${START_TIMEOUT_MS} ms`), START_TIMEOUT_MS);
    server.once("error", (error) => fail(`could not start: ${error.message}`));
    server.once("exit", (code, signal) => fail(`exited before printing its address (${signal ?? code})`));
    lines.once("line", (line) => {
      if (!/^http:\/\/127\.0\.0\.1:\d+$/.test(line)) return fail(`printed "${line}" instead of its address`);
      clearTimeout(timer);
      server.removeAllListeners("exit");
      server.removeAllListeners("error");
      resolve(line);
    });
  });
}

async function stop(server: ChildProcess): Promise<void> {
  if (server.pid === undefined || server.exitCode !== null || server.signalCode !== null) return;
  const exited = new Promise<void>((resolve) => server.once("exit", () => resolve()));
  server.stdin?.end();
  server.kill("SIGTERM");
  const timer = setTimeout(() => server.kill("SIGKILL"), STOP_TIMEOUT_MS);
  await exited;
  clearTimeout(timer);
}
