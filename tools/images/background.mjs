// The page background: soft glows of the tutor's blue, violet and emerald on a
// deep blue ground, with a faint woven lozenge band in the manner of Karen
// textiles. It is always seen under the theme's translucent overlay, so it
// stays calm and low in contrast.

export const BACKGROUND_WIDTH = 1920;
export const BACKGROUND_HEIGHT = 1280;

const f = (n) => Number(n.toFixed(2));

/** One woven band: a row of lozenges with a zigzag above and below. */
function wovenBand(y, width, size) {
  const parts = [];
  for (let x = -size; x < width + size; x += size * 2) {
    parts.push(
      `M${f(x)},${f(y)} l${size},${-size * 0.6} l${size},${size * 0.6} l${-size},${size * 0.6} Z`,
      `M${f(x + size * 0.55)},${f(y)} l${size * 0.45},${-size * 0.27} l${size * 0.45},${size * 0.27} l${-size * 0.45},${size * 0.27} Z`,
    );
  }
  const zig = (yy) => {
    let d = `M${-size},${f(yy)}`;
    for (let x = -size; x < width + size; x += size) d += ` l${size / 2},${-size * 0.3} l${size / 2},${size * 0.3}`;
    return d;
  };
  parts.push(zig(y - size), zig(y + size + size * 0.3));
  return parts.join(" ");
}

export function backgroundSvg() {
  const W = BACKGROUND_WIDTH;
  const H = BACKGROUND_HEIGHT;
  const glow = (id, color, opacity) => `
    <radialGradient id="${id}" cx="50%" cy="50%" r="50%">
      <stop offset="0" stop-color="${color}" stop-opacity="${opacity}"/>
      <stop offset="0.55" stop-color="${color}" stop-opacity="${f(opacity * 0.45)}"/>
      <stop offset="1" stop-color="${color}" stop-opacity="0"/>
    </radialGradient>`;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
  <defs>
    <linearGradient id="ground" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#1d4ed8"/>
      <stop offset="0.5" stop-color="#4338ca"/>
      <stop offset="1" stop-color="#0f766e"/>
    </linearGradient>
    ${glow("blue", "#3b82f6", 0.75)}
    ${glow("violet", "#8b5cf6", 0.7)}
    ${glow("emerald", "#10b981", 0.6)}
    ${glow("sky", "#38bdf8", 0.45)}
    ${glow("rose", "#c084fc", 0.4)}
  </defs>
  <rect width="${W}" height="${H}" fill="url(#ground)"/>
  <ellipse cx="${W * 0.18}" cy="${H * 0.2}" rx="${W * 0.42}" ry="${H * 0.5}" fill="url(#blue)"/>
  <ellipse cx="${W * 0.78}" cy="${H * 0.28}" rx="${W * 0.4}" ry="${H * 0.52}" fill="url(#violet)"/>
  <ellipse cx="${W * 0.62}" cy="${H * 0.92}" rx="${W * 0.46}" ry="${H * 0.45}" fill="url(#emerald)"/>
  <ellipse cx="${W * 0.12}" cy="${H * 0.88}" rx="${W * 0.3}" ry="${H * 0.38}" fill="url(#sky)"/>
  <ellipse cx="${W * 0.48}" cy="${H * 0.5}" rx="${W * 0.28}" ry="${H * 0.3}" fill="url(#rose)"/>
  <g fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="2" stroke-linejoin="round">
    <path d="${wovenBand(H * 0.16, W, 28)}"/>
    <path d="${wovenBand(H * 0.84, W, 28)}"/>
  </g>
</svg>
`;
}
