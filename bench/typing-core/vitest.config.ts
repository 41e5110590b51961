import { defineConfig } from "vitest/config";

// Benchmarks of the typing core in Node: `npx vitest run --config bench/typing-core/vitest.config.ts`.
export default defineConfig({
  test: {
    include: ["bench/typing-core/typing-core.bench.ts"],
    environment: "node",
    testTimeout: 120_000,
  },
});
