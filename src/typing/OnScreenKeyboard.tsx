import type { JSX } from "preact";
import { memo } from "preact/compat";
import { drawnKeyboardRows, type DrawnCap, type SpecialCap } from "./keyboardGeometry";
import { keyboardLighting, type KeyboardLighting, type KeyboardLightingInput } from "./keyboardLighting";
import "./OnScreenKeyboard.css";

export type OnScreenKeyboardProps = KeyboardLightingInput;

function isLit(cap: DrawnCap, lighting: KeyboardLighting): boolean {
  if (cap.kind === "character") return cap.row.key === lighting.characterKey;
  switch (cap.id) {
    case "leftShift":
      return lighting.leftShift;
    case "rightShift":
      return lighting.rightShift;
    case "space":
      return lighting.space;
    default:
      return false;
  }
}

function BackspaceIcon(): JSX.Element {
  return (
    <svg class="osk-icon" width="18" height="14" viewBox="0 0 18 14" aria-hidden="true">
      <path
        d="M17 7H2M7 1.5 1.5 7 7 12.5"
        fill="none"
        stroke="currentColor"
        stroke-width="1.8"
        stroke-linecap="round"
        stroke-linejoin="round"
      />
    </svg>
  );
}

function FourSquaresIcon(): JSX.Element {
  return (
    <svg class="osk-icon" width="14" height="14" viewBox="0 0 14 14" aria-hidden="true">
      <rect x="0.5" y="0.5" width="5.5" height="5.5" rx="1" fill="currentColor" />
      <rect x="8" y="0.5" width="5.5" height="5.5" rx="1" fill="currentColor" />
      <rect x="0.5" y="8" width="5.5" height="5.5" rx="1" fill="currentColor" />
      <rect x="8" y="8" width="5.5" height="5.5" rx="1" fill="currentColor" />
    </svg>
  );
}

function specialContent(cap: SpecialCap): JSX.Element | string {
  if (cap.id === "backspace") return <BackspaceIcon />;
  if (cap.id === "system") return <FourSquaresIcon />;
  return cap.label;
}

// A cap renders again only when its own lighting changes: a key press touches two or three caps.
const Cap = memo(function Cap({ cap, lit }: { cap: DrawnCap; lit: boolean }): JSX.Element {
  const litClass = lit ? " osk-key-lit" : "";
  if (cap.kind === "special") {
    return (
      <div class={`osk-key osk-key-special${litClass}`} style={{ width: `${cap.width}px` }} data-key={cap.id}>
        {specialContent(cap)}
      </div>
    );
  }
  const { row } = cap;
  return (
    <div class={`osk-key osk-key-character${litClass}`} style={{ width: `${row.width}px` }} data-key={row.key}>
      <span class="osk-legend-latin">{row.shiftedKey}</span>
      <span class="osk-legend-upper">{row.upper}</span>
      <span class="osk-legend-latin">{row.key}</span>
      <span class="osk-legend-lower">{row.lower}</span>
    </div>
  );
});

/**
 * The drawn keyboard of the typing screens, at its base size 688 x 296 (screens scale the box they
 * put it in). It lights the key that types the expected unit and the Shift of the other hand; it
 * takes no input and keeps no state.
 */
export function OnScreenKeyboard(props: OnScreenKeyboardProps): JSX.Element {
  const lighting = keyboardLighting(props);
  return (
    <div class="osk-panel karen-font" aria-hidden="true">
      {drawnKeyboardRows.map((caps, index) => (
        <div class="osk-row" key={index}>
          {caps.map((cap) => (
            <Cap
              key={cap.kind === "character" ? cap.row.key : cap.id}
              cap={cap}
              lit={isLit(cap, lighting)}
            />
          ))}
        </div>
      ))}
    </div>
  );
}
