// The card family the racing and dictionary games share: cards with an icon header, the
// numbered "How to Play" steps, the start button, the HUD, the streak badge and the result card.
import type { ComponentChildren } from "preact";
import { InfoIcon, PlayIcon, SadFaceIcon, StarIcon } from "./icons";

export function RaceCard({ class: extra, children }: { class?: string; children: ComponentChildren }) {
  return <section class={extra ? `race-card ${extra}` : "race-card"}>{children}</section>;
}

export function RaceCardHeader({ icon, children }: { icon: "star" | "info" | ComponentChildren; children: ComponentChildren }) {
  const drawing = icon === "star" ? <StarIcon size={18} /> : icon === "info" ? <InfoIcon size={18} /> : icon;
  return (
    <h2 class="race-card-header">
      {drawing}
      <span>{children}</span>
    </h2>
  );
}

/** "How to Play" with its numbered steps: side by side from 640 px, stacked below that. */
export function HowToPlay({ steps, class: extra }: { steps: readonly string[]; class?: string }) {
  return (
    <RaceCard class={extra}>
      <RaceCardHeader icon="info">How to Play</RaceCardHeader>
      <ol class="race-howto-steps">
        {steps.map((step, index) => (
          <li class="race-howto-step" key={index}>
            <span class="race-howto-num">{index + 1}</span>
            <span class="race-howto-text">{step}</span>
          </li>
        ))}
      </ol>
    </RaceCard>
  );
}

/** The full-width start button; it lets go of the focus so Enter and Space stay game keys. */
export function RaceStartButton({ class: extra, onStart, children }: { class?: string; onStart: () => void; children?: ComponentChildren }) {
  return (
    <button
      type="button"
      class={extra ? `race-start-btn ${extra}` : "race-start-btn"}
      onClick={(event) => {
        event.currentTarget.blur();
        onStart();
      }}
    >
      {children ?? (
        <>
          <PlayIcon size={16} />
          Start Game
        </>
      )}
    </button>
  );
}

export interface HudStatProps {
  label: string;
  value: string;
  /** Colour class of the value. */
  valueClass?: string;
}

export function Hud({ stats, children }: { stats: readonly HudStatProps[]; children?: ComponentChildren }) {
  return (
    <div class="race-hud">
      <div class="race-hud-row">
        {stats.map((stat) => (
          <div class="race-hud-stat" key={stat.label}>
            <span class="race-hud-label">{stat.label}</span>
            <span class={stat.valueClass ? `race-hud-value ${stat.valueClass}` : "race-hud-value"}>{stat.value}</span>
          </div>
        ))}
      </div>
      {children}
    </div>
  );
}

/** Shown from a streak of 3: the streak followed by "x Streak!". */
export function StreakBadge({ streak }: { streak: number }) {
  if (streak < 3) return null;
  return <span class="race-streak-badge">{`${streak}x Streak!`}</span>;
}

/** A labelled figure; its value may be drawn (a row of hearts) rather than written. */
export function StatCard({ label, value, valueClass }: Omit<HudStatProps, "value"> & { value: ComponentChildren }) {
  return (
    <div class="stat-card">
      <span class="stat-label">{label}</span>
      <span class={valueClass ? `stat-value ${valueClass}` : "stat-value"}>{value}</span>
    </div>
  );
}

export interface ResultCardProps {
  /** Extra classes of the card. */
  class?: string;
  win: boolean;
  title: string;
  message: ComponentChildren;
  stats: readonly HudStatProps[];
  /** Between the message and the stat cards (the race's progress bars). */
  children?: ComponentChildren;
  primary: { label: string; onPress: () => void };
  secondary: { label: string; onPress: () => void };
}

/** The end-of-game card: badge, title, message, stat cards in two columns and two buttons. */
export function ResultCard({ class: extra, win, title, message, stats, children, primary, secondary }: ResultCardProps) {
  const press = (action: () => void) => (event: MouseEvent) => {
    (event.currentTarget as HTMLElement).blur();
    action();
  };
  return (
    <div class={extra ? `race-result-card animate-fade-in ${extra}` : "race-result-card animate-fade-in"}>
      <div class={`race-result-badge ${win ? "race-result-badge-win" : "race-result-badge-lose"}`}>
        {win ? <StarIcon size={32} /> : <SadFaceIcon size={32} />}
      </div>
      <h2 class="race-result-title">{title}</h2>
      <p class="race-result-message">{message}</p>
      {children}
      <div class="race-result-stats">
        {stats.map((stat) => (
          <StatCard key={stat.label} {...stat} />
        ))}
      </div>
      <div class="race-result-actions">
        <button type="button" class="modern-button button-primary" onClick={press(primary.onPress)}>
          {primary.label}
        </button>
        <button type="button" class="modern-button race-result-secondary" onClick={press(secondary.onPress)}>
          {secondary.label}
        </button>
      </div>
    </div>
  );
}
