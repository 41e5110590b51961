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
  /**
   * How the fill follows the time: by its width (the default), or by a horizontal scale, which
   * the compositor animates without laying out or repainting what surrounds the bar (a bar in a
   * blurred, sticky top bar, redrawn on every display frame otherwise).
   */
  motion?: "width" | "scale";
}

/** A thin track whose fill follows the time left with a one-second linear transition. */
export function TimeBar({ percent, shown = true, colours = brandTimeBarColours, class: extra, motion = "width" }: TimeBarProps) {
  const width = shown ? Math.max(0, Math.min(100, percent)) : 0;
  const fill = `game-time-fill ${colours[timeBarLevel(percent)]}`;
  return (
    <div class={extra ? `game-time-track ${extra}` : "game-time-track"} role="presentation">
      {motion === "width" ? (
        <div class={fill} style={{ width: `${width}%` }} />
      ) : (
        <div class={`${fill} game-time-fill-scaled`} style={{ transform: `scaleX(${width / 100})` }} />
      )}
    </div>
  );
}
