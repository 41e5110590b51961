// The Karen national flag: three equal horizontal stripes, red, white and
// blue from the top, and in the upper left a red canton, two stripes tall,
// holding the emblem (rising sun of nine beams over a bronze frog drum).
import { emblem } from "./emblem.mjs";

export const FLAG_WIDTH = 1200;
export const FLAG_HEIGHT = 698;

export function flagSvg() {
  const W = FLAG_WIDTH;
  const H = FLAG_HEIGHT;
  // Whole-pixel stripe edges keep the borders crisp: 233, 232 and 233 rows.
  const top = Math.round(H / 3);
  const bottom = Math.round((2 * H) / 3);
  const canton = bottom;
  const red = "#c8102e";
  const white = "#ffffff";
  const blue = "#0b3c8c";
  // The emblem is drawn slightly larger than the canton box and centred on it,
  // so that the beams reach well into the corners.
  const scale = (canton / 100) * 1.02;
  const offset = (canton - 100 * scale) / 2;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
  <rect x="0" y="0" width="${W}" height="${top}" fill="${red}"/>
  <rect x="${canton}" y="${top}" width="${W - canton}" height="${bottom - top}" fill="${white}"/>
  <rect x="0" y="${top}" width="${canton}" height="${bottom - top}" fill="${red}"/>
  <rect x="0" y="${bottom}" width="${W}" height="${H - bottom}" fill="${blue}"/>
  <g transform="translate(${offset} ${offset}) scale(${scale})">${emblem({ idPrefix: "flag" })}</g>
</svg>
`;
}
