import { defineConfig } from "vitest/config";
import preact from "@preact/preset-vite";

// Unit tests: pure modules, no browser. They sit beside the code they test (and the test
// helpers beside theirs).
export default defineConfig({
  plugins: [preact()],
  test: {
    include: ["src/**/*.test.ts", "src/**/*.test.tsx", "tools/**/*.test.ts", "tests/support/**/*.test.ts"],
    environment: "node",
  },
});
