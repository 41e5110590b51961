// Draws the project's own pictures and writes them where the asset store and
// the host pick them up:
//   assets/images/karen_flag.png       1200 x 698, RGBA
//   assets/images/background.png       1920 x 1280, palette, ordered dither
//   src/host/app/default-icon.rgba     32 x 32 raw 8-bit RGBA (4,096 bytes)
//   tools/images/default-icon.png      the same icon as a PNG, for viewing
//   packaging/icons/hicolor/           the launcher icon, installed with the
//                                      program: SVG and 32 to 256 px PNGs
// Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
// Run: node tools/images/render.mjs
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { backgroundSvg } from "./background.mjs";
import { flagSvg } from "./flag.mjs";
import { APPLICATION_ID, ICON_SIZE, THEME_ICON_SIZES, iconSvg } from "./icon.mjs";

const root = resolve(import.meta.dirname, "../..");
const out = (p) => join(root, p);
const work = mkdtempSync(join(tmpdir(), "velmora-images-"));
// PNG time stamps would make every run differ; leave them out.
const stable = ["-strip", "-define", "png:exclude-chunks=date,time"];

function svgToPng(svg, name, extra = []) {
  const svgPath = join(work, `${name}.svg`);
  writeFileSync(svgPath, svg);
  const png = join(work, `${name}.png`);
  execFileSync("rsvg-convert", [...extra, svgPath, "-o", png]);
  return png;
}

function convert(...args) {
  execFileSync("convert", args, { stdio: ["ignore", "inherit", "inherit"] });
}

try {
  const flag = svgToPng(flagSvg(), "flag");
  convert(flag, ...stable, "-define", "png:color-type=6", "-define", "png:bit-depth=8",
    out("assets/images/karen_flag.png"));

  // Smooth glows stored as 24-bit colour would take about 900 KB. A fine 2 x 2
  // ordered dither into a palette keeps the gradients free of contour lines
  // under the theme overlay at about a quarter of the size.
  const background = svgToPng(backgroundSvg(), "background");
  convert(background, ...stable, "-ordered-dither", "o2x2,24", "-colors", "256",
    "-define", "png:compression-level=9", out("assets/images/background.png"));

  const iconBig = svgToPng(iconSvg(512), "icon");
  const iconPng = (size, path) => {
    mkdirSync(dirname(path), { recursive: true });
    convert(iconBig, "-filter", "Lanczos", "-resize", `${size}x${size}`, ...stable,
      "-define", "png:color-type=6", path);
  };
  // The launcher icon in the hicolor theme: PNGs of each size and the drawing.
  const themeIcons = [];
  for (const size of THEME_ICON_SIZES) {
    const path = `packaging/icons/hicolor/${size}x${size}/apps/${APPLICATION_ID}.png`;
    iconPng(size, out(path));
    themeIcons.push(path);
  }
  const scalable = `packaging/icons/hicolor/scalable/apps/${APPLICATION_ID}.svg`;
  mkdirSync(dirname(out(scalable)), { recursive: true });
  writeFileSync(out(scalable), iconSvg(128));
  themeIcons.push(scalable);

  iconPng(ICON_SIZE, out("tools/images/default-icon.png"));
  // Raw pixels, rows from the top, straight (not premultiplied) alpha.
  convert(out("tools/images/default-icon.png"), "-depth", "8", `rgba:${out("src/host/app/default-icon.rgba")}`);
  const rawSize = readFileSync(out("src/host/app/default-icon.rgba")).length;
  if (rawSize !== ICON_SIZE * ICON_SIZE * 4) throw new Error(`icon is ${rawSize} bytes`);

  const pictures = ["assets/images/karen_flag.png", "assets/images/background.png",
    "tools/images/default-icon.png", "src/host/app/default-icon.rgba", ...themeIcons];
  for (const p of pictures) {
    console.log(`${p}: ${statSync(out(p)).size} bytes`);
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
