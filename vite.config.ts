import { resolve } from "node:path";
import { defineConfig } from "vite";
import preact from "@preact/preset-vite";
import tailwindcss from "@tailwindcss/vite";

const root = resolve(import.meta.dirname, "src/shell");

// The build output is a staging folder that the host's embedding step turns
// into the asset table; data files under assets/ are embedded separately, so
// they are served by the dev server but never copied into the staging folder.
export default defineConfig({
  root,
  publicDir: resolve(import.meta.dirname, "assets"),
  plugins: [preact(), tailwindcss()],
  build: {
    outDir: process.env.VELMORA_WEB_OUT ?? resolve(import.meta.dirname, "build/web"),
    emptyOutDir: true,
    copyPublicDir: false,
    assetsInlineLimit: 0,
    rollupOptions: {
      input: {
        index: resolve(root, "index.html"),
        notFound: resolve(root, "404.html"),
      },
    },
  },
});
