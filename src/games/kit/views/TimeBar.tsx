import { timeBarLevel, type TimeBarLevel } from "../clock";

/** The fill colour classes of one scheme, by time-bar level. */
export type TimeBarColours = Readonly<Record<TimeBarLevel, string>>;

/** Brand blue, then amber, then red: the timed games' usual scheme. */
export const brandTimeBarColours: TimeBarColours = {
  ample: "bg-brand-500",
  low: "bg-amber-400",
  critical: "bg-accent-red",
};

export interface TimeBarProps {
  /** Time left in whole percent. */
  percent: number;
  /** The fill is empty while false (no game running). */
  shown?: boolean;
  colours?: TimeBarColours;
  /** Classes of the track; the fill is sized by the track. */
  class?: string;
}

/**
 * A thin track whose fill follows the time left with a one-second linear transition. The fill is
 * scaled rather than resized, so the running transition never lays the bar out again.
 */
export function TimeBar({ percent, shown = true, colours = brandTimeBarColours, class: extra }: TimeBarProps) {
  const fraction = shown ? Math.max(0, Math.min(100, percent)) / 100 : 0;
  return (
    <div class={extra ? `game-time-track ${extra}` : "game-time-track"} role="presentation">
      <div class={`game-time-fill ${colours[timeBarLevel(percent)]}`} style={{ transform: `scaleX(${fraction})` }} />
    </div>
  );
}
