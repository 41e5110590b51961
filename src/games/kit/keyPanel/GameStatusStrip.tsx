import { TimeBar, type TimeBarColours } from "../views/TimeBar";
import { GAME_LIVES, type GameStatus } from "./gameStatus";
import { keyPanelSchemes, stripStyle, type KeyPanelSchemeName } from "./schemes";
import "./keyPanel.css";

export interface GameStatusStripProps {
  status: GameStatus;
  scheme: KeyPanelSchemeName;
}

const barColours: TimeBarColours = { ample: "gss-fill-ample", low: "gss-fill-low", critical: "gss-fill-critical" };

function Chip({ label, value, extra, karen }: { label: string; value: string; extra?: string; karen?: boolean }) {
  return (
    <span class={extra ? `gss-chip ${extra}` : "gss-chip"}>
      <span class="gss-chip-label">{label}</span>
      <span class={karen ? "gss-chip-value karen-font" : "gss-chip-value"}>{value}</span>
    </span>
  );
}

function typedClass(status: GameStatus): string | undefined {
  const feedback = status.typedFeedback;
  if (feedback === undefined) return undefined;
  return feedback.matched ? "gss-typed-hit" : "gss-typed-miss";
}

/**
 * The game's status at the right end of the top bar: chips, then a thin time bar. Shown from a
 * window width of 1280 px only; narrower windows have no status display during play.
 */
export function GameStatusStrip({ status, scheme }: GameStatusStripProps) {
  const orDash = (text: string) => (text === "" ? "-" : text);
  return (
    <div class="gss-strip" style={stripStyle(keyPanelSchemes[scheme])} data-testid="game-status-strip">
      <div class="gss-chips">
        <Chip label="Time" value={`${status.timeLeft}s`} />
        <Chip label="Score" value={String(status.score)} />
        <Chip label="Combo" value={`${status.combo}x`} extra="gss-combo" />
        <Chip label="Hearts" value={`\u2764${status.lives}/${GAME_LIVES}`} extra="gss-hearts" />
        <Chip label="Next" value={orDash(status.nextTarget)} karen />
        <Chip label="Typed" value={status.typedFeedback?.mappedText ?? "-"} extra={typedClass(status)} karen />
        <Chip label="Missed" value={String(status.missed)} />
        {status.nextTargetWord !== undefined && (
          <Chip label="Target:" value={orDash(status.nextTargetWord)} extra="gss-word" karen />
        )}
      </div>
      <TimeBar
        percent={status.timerPercent}
        shown={status.gameState === "playing"}
        colours={barColours}
        class="gss-track"
      />
    </div>
  );
}
