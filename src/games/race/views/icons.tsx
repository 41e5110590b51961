// The race's drawings: the header's line car and the two cars on the track.
import { LineIcon } from "../../../shell/index";

/** A car in side view, in the current text colour. */
export function CarLineIcon({ size = 18 }: { size?: number }) {
  return (
    <LineIcon size={size} box={24}>
      <path d="M3 15.5v-2.2c0-.9.6-1.6 1.5-1.8l2.3-.5 2.6-3.6c.4-.5 1-.9 1.6-.9h4.6c.7 0 1.3.3 1.7.9l2.4 3.4 1.3.3c.9.2 1.5 1 1.5 1.9v2.5" />
      <path d="M3 15.5h2M10 15.5h4M19 15.5h2M7 11h12" />
      <circle cx="7.5" cy="16" r="2" />
      <circle cx="16.5" cy="16" r="2" />
    </LineIcon>
  );
}

/**
 * A 40 x 24 racing car facing right; its body and window colours come from the class it is
 * drawn with (`race-car-player`, `race-car-ai`), so both cars share one drawing.
 */
export function RaceCarDrawing() {
  return (
    <svg class="race-car-drawing" width="40" height="24" viewBox="0 0 40 24" aria-hidden="true">
      <path
        class="race-car-body"
        d="M2 17v-3.2c0-1.3.9-2.3 2.2-2.5l6.3-.9 4.4-5.2c.6-.7 1.4-1.1 2.3-1.1h8.3c.9 0 1.7.4 2.3 1.1l3.7 4.6 4.3.9c1.4.3 2.4 1.5 2.4 3V17c0 .6-.4 1-1 1H3c-.6 0-1-.4-1-1z"
      />
      <path class="race-car-window" d="M13.3 10.9 16.6 7c.3-.3.7-.5 1.1-.5h3.8v4.4z" />
      <path class="race-car-window" d="M23.5 10.9V6.5h2c.5 0 .9.2 1.2.5l3.2 3.9z" />
      <circle class="race-car-wheel" cx="10.5" cy="18" r="4" />
      <circle class="race-car-hub" cx="10.5" cy="18" r="1.6" />
      <circle class="race-car-wheel" cx="30" cy="18" r="4" />
      <circle class="race-car-hub" cx="30" cy="18" r="1.6" />
    </svg>
  );
}
