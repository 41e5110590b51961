import { memo } from "preact/compat";
import { useCallback } from "preact/hooks";
import { useLatest } from "../../../shell/index";
import { keyValueOf } from "../../../typing/index";
import type { TypedFeedback } from "./gameStatus";
import { capLabel, hintLighting, keyCapLook, panelRows, shiftCapLook, type CapLook, type PanelCap } from "./panelLayout";
import { keyPanelSchemes, panelStyle, type KeyPanelSchemeName } from "./schemes";
import "./keyPanel.css";

export interface GameKeyboardPanelProps {
  /** The game's next expected text; its key (and Shift) is lit. Empty lights nothing. */
  hint: string;
  /** The last press, flashing its cap green or red. */
  feedback: TypedFeedback | undefined;
  /** Show the shifted outputs. */
  shifted: boolean;
  /** A drawn Shift cap was clicked or pressed. */
  onToggleLatch: () => void;
  scheme: KeyPanelSchemeName;
}

const span = (units: number) => ({ gridColumn: `span ${units} / span ${units}` });

// Caps are memoised one by one: a press changes the look of one or two caps, and only those
// are drawn again.
const KeyCap = memo(function KeyCap({ physical, label, look }: { physical: string; label: string; look: CapLook }) {
  return (
    <div class={`kp-cap kp-key kp-look-${look}`} data-key={physical} aria-hidden="true">
      <span class="kp-physical">{physical}</span>
      <span class="kp-label">{label}</span>
    </div>
  );
});

const SpecialCap = memo(function SpecialCap({ label, units }: { label: string; units: number }) {
  return (
    <div class="kp-cap kp-special kp-look-normal" style={span(units)} aria-hidden="true">
      {label}
    </div>
  );
});

const ShiftCap = memo(function ShiftCap(props: { label: string; units: number; look: CapLook; onToggle: () => void }) {
  const { label, units, look, onToggle } = props;
  // Enter and Space on the focused cap toggle the latch; the press still reaches the window.
  const onKeyDown = (event: KeyboardEvent) => {
    const key = keyValueOf(event);
    if (key !== "Enter" && key !== " ") return;
    event.preventDefault();
    onToggle();
  };
  return (
    <button
      type="button"
      class={`kp-cap kp-special kp-shift kp-look-${look}`}
      style={span(units)}
      aria-label="Shift"
      onClick={onToggle}
      onKeyDown={onKeyDown}
    >
      {label}
    </button>
  );
});

const BottomCap = memo(function BottomCap({ cap }: { cap: PanelCap }) {
  const kind = cap.kind === "space" ? "kp-space" : "kp-blank";
  return (
    <div class={`kp-cap ${kind}`} style={span(cap.units)} aria-hidden="true">
      {cap.kind === "space" ? "Space" : null}
    </div>
  );
});

function GameKeyboardPanelView({ hint, feedback, shifted, onToggleLatch, scheme }: GameKeyboardPanelProps) {
  const latest = useLatest(onToggleLatch);
  const onToggle = useCallback(() => latest.current(), []);
  const colours = keyPanelSchemes[scheme];
  const lighting = hintLighting(hint);
  const shiftLook = shiftCapLook(lighting);

  const cap = (item: PanelCap) => {
    switch (item.kind) {
      case "key":
        return (
          <KeyCap
            key={item.key}
            physical={item.key}
            label={capLabel(item.key, shifted)}
            look={keyCapLook(item.key, lighting, feedback)}
          />
        );
      case "special":
        return item.id === "shiftLeft" || item.id === "shiftRight" ? (
          <ShiftCap key={item.id} label={item.label} units={item.units} look={shiftLook} onToggle={onToggle} />
        ) : (
          <SpecialCap key={item.id} label={item.label} units={item.units} />
        );
      case "blank":
        return <BottomCap key={`blank-${item.id}`} cap={item} />;
      case "space":
        return <BottomCap key="space" cap={item} />;
    }
  };

  return (
    <section class="kp-panel karen-font" style={panelStyle(colours)}>
      <h2 class="kp-header">{colours.header}</h2>
      <div class="kp-rows">
        {panelRows.map((row, index) => (
          <div class="kp-row" key={index} style={{ gridTemplateColumns: `repeat(${row.units}, minmax(0, 1fr))` }}>
            {row.caps.map(cap)}
          </div>
        ))}
      </div>
    </section>
  );
}

/**
 * The drawn Karen keyboard under a game's arena: each cap shows its output in the current Shift
 * view, the key of the next expected text is lit, the last press flashes, and the two Shift caps
 * latch the shifted view. Memoised: display frames that change nothing here draw nothing.
 */
export const GameKeyboardPanel = memo(GameKeyboardPanelView);
