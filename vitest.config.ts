import { defineConfig } from "vitest/config";
import preact from "@preact/preset-vite";

// Unit tests: pure modules, no browser. They sit beside the code they test.
export default defineConfig({
  plugins: [preact()],
  test: {
    include: ["src/**/*.test.ts", "src/**/*.test.tsx", "tools/**/*.test.ts"],
    environment: "node",
  },
});
