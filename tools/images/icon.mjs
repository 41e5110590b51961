// The default window icon: the flag's canton (the emblem on red) on a rounded
// square. Drawn large and scaled down, so the 32 x 32 pixels are well smoothed.
import { emblem } from "./emblem.mjs";

export const ICON_SIZE = 32;
// The launcher icon goes into the hicolor theme under the id the program runs
// as, so the desktop finds it for the window as well as for the menu entry.
export const APPLICATION_ID = "org.velmora.typing.tutor";
export const THEME_ICON_SIZES = [32, 48, 64, 128, 256];

export function iconSvg(size) {
  // The emblem fills the tile more than in the flag, centred on its drawn
  // part (beam tips to drum foot); the rounded frame crops the outer beam ends.
  const scale = 1.12;
  const tx = 50 - 50 * scale;
  const ty = 50 - 50.5 * scale;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 100 100">
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#dc1e3c"/>
      <stop offset="1" stop-color="#a30d25"/>
    </linearGradient>
    <clipPath id="round"><rect x="2" y="2" width="96" height="96" rx="20"/></clipPath>
  </defs>
  <g clip-path="url(#round)">
    <rect x="0" y="0" width="100" height="100" fill="url(#tile)"/>
    <g transform="translate(${tx} ${ty}) scale(${scale})">${emblem({ idPrefix: "icon", line: 1.8 })}</g>
  </g>
</svg>
`;
}
