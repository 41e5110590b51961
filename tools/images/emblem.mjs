// The Karen emblem of the flag's canton: a rising sun of nine beams behind a
// bronze frog drum. Drawn in a 100 x 100 box so the flag, the window icon and
// any later picture share one drawing.

const f = (n) => Number(n.toFixed(3));

/** Nine beams fanned evenly over the upper half circle, as trapezoids. */
function beams(cx, cy, inner, outer, halfInner, halfOuter) {
  const out = [];
  for (let i = 0; i < 9; i++) {
    const a = ((170 - i * 20) * Math.PI) / 180;
    const at = (r, da) => {
      const t = a + (da * Math.PI) / 180;
      return `${f(cx + r * Math.cos(t))},${f(cy - r * Math.sin(t))}`;
    };
    out.push(
      `<polygon points="${at(inner, -halfInner)} ${at(outer, -halfOuter)} ${at(outer, halfOuter)} ${at(inner, halfInner)}"/>`,
    );
  }
  return out.join("");
}

/** A small frog sitting on the drum's rim, facing the middle. */
function frog(x, y, facing) {
  // facing: 1 faces right, -1 faces left
  return `<g transform="translate(${x} ${y}) scale(${1.3 * facing} 1.3)">
    <path d="M-4.2,0 C-4.6,-2.2 -3.2,-3.9 -0.8,-4.0 C1.0,-4.1 2.6,-3.6 3.6,-2.6 C4.4,-1.8 4.6,-0.8 4.2,0 Z"/>
    <path d="M-3.6,-0.2 C-2.6,-2.4 -0.6,-2.2 -0.4,-0.2" fill="none"/>
    <circle cx="2.3" cy="-3.3" r="0.7" fill="#3b2206" stroke="none"/>
  </g>`;
}

/**
 * The emblem as SVG markup for a 100 x 100 box. `idPrefix` keeps gradient
 * ids unique when the emblem appears twice in one document; `line` scales
 * the outline width (thicker for tiny renderings).
 */
export function emblem({ idPrefix = "em", line = 1 } = {}) {
  const p = idPrefix;
  const w = f(0.7 * line);
  const sunX = 50;
  const sunY = 57;
  return `
  <defs>
    <radialGradient id="${p}-sun" cx="50%" cy="50%" r="50%">
      <stop offset="0" stop-color="#fff7cc"/>
      <stop offset="0.7" stop-color="#ffd34d"/>
      <stop offset="1" stop-color="#f6b324"/>
    </radialGradient>
    <linearGradient id="${p}-beam" x1="0" y1="1" x2="0" y2="0">
      <stop offset="0" stop-color="#ffe27a"/>
      <stop offset="1" stop-color="#ffc629"/>
    </linearGradient>
    <linearGradient id="${p}-bronze" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#9a611c"/>
      <stop offset="0.32" stop-color="#f1c25a"/>
      <stop offset="0.5" stop-color="#ffd978"/>
      <stop offset="0.75" stop-color="#d39632"/>
      <stop offset="1" stop-color="#8a5414"/>
    </linearGradient>
    <linearGradient id="${p}-top" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#e7b04a"/>
      <stop offset="0.5" stop-color="#ffe9a6"/>
      <stop offset="1" stop-color="#d69a36"/>
    </linearGradient>
  </defs>
  <g fill="url(#${p}-beam)">${beams(sunX, sunY, 19.5, 45, 3.2, 6.2)}</g>
  <circle cx="${sunX}" cy="${sunY}" r="16" fill="url(#${p}-sun)"/>
  <g stroke="#4a2c0a" stroke-width="${w}" stroke-linejoin="round" stroke-linecap="round">
    <path fill="url(#${p}-bronze)" d="
      M25.5,58.5
      C24.8,63.5 26.6,68.5 29.6,72.5
      C31.2,75.0 31.0,78.5 29.0,82.0
      L27.8,86.2
      A22.2,3.2 0 0 0 72.2,86.2
      L71.0,82.0
      C69.0,78.5 68.8,75.0 70.4,72.5
      C73.4,68.5 75.2,63.5 74.5,58.5 Z"/>
    <path fill="none" d="M26.4,64.0 A23.8,3.4 0 0 0 73.6,64.0"/>
    <path fill="none" d="M27.9,68.2 A22.2,3.2 0 0 0 72.1,68.2"/>
    <path fill="none" d="M29.7,79.5 A20.4,3.0 0 0 0 70.3,79.5"/>
    <path fill="none" stroke-dasharray="${f(1.1 * line)} ${f(1.4 * line)}" d="M30.6,75.6 A19.4,2.9 0 0 0 69.4,75.6"/>
    <path fill="none" d="M25.9,62.2 C22.6,62.0 22.4,67.6 26.9,67.4"/>
    <path fill="none" d="M74.1,62.2 C77.4,62.0 77.6,67.6 73.1,67.4"/>
    <ellipse cx="50" cy="58.5" rx="24.5" ry="3.9" fill="url(#${p}-top)"/>
    <ellipse cx="50" cy="58.5" rx="15" ry="2.3" fill="none"/>
    <ellipse cx="50" cy="58.5" rx="6.5" ry="1.0" fill="none"/>
    <g fill="#c68a2e">${frog(32, 59.2, 1)}${frog(68, 59.2, -1)}</g>
  </g>`;
}
