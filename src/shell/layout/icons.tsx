// Icons of the theme toggle, drawn in the current text colour.

export function MoonIcon() {
  return (
    <svg width="20" height="20" viewBox="0 0 20 20" fill="none" stroke="currentColor" stroke-width="1.8"
      stroke-linecap="round" stroke-linejoin="round" aria-hidden="true">
      <path d="M16.5 11.6A6.8 6.8 0 0 1 8.4 3.5a6.8 6.8 0 1 0 8.1 8.1Z" />
    </svg>
  );
}

const rayAngles = [0, 45, 90, 135, 180, 225, 270, 315];

export function SunIcon() {
  return (
    <svg width="20" height="20" viewBox="0 0 20 20" fill="none" stroke="currentColor" stroke-width="1.8"
      stroke-linecap="round" aria-hidden="true">
      <circle cx="10" cy="10" r="4" />
      {rayAngles.map((angle) => (
        <line key={angle} x1="10" y1="1.6" x2="10" y2="3.4" transform={`rotate(${angle} 10 10)`} />
      ))}
    </svg>
  );
}
