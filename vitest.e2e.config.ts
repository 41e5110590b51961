import { defineConfig } from "vitest/config";

// End-to-end tests: Debian's Chromium, driven by playwright-core, against the
// loopback server that answers through the real asset handler.
export default defineConfig({
  test: {
    include: ["tests/e2e/**/*.e2e.ts"],
    environment: "node",
    globalSetup: ["tests/e2e/support/globalSetup.ts"],
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
