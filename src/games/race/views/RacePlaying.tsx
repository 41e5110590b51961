import { Hud, StreakBadge, TimeBar } from "../../kit/ui";
import { isStreakHot, isTimeUrgent, raceTimePercent, type RaceState } from "../raceGame";
import { RaceTrack } from "./RaceTrack";

const feedbackClass = { correct: " race-prompt-correct", wrong: " race-prompt-wrong" } as const;

export function RacePlaying({ game }: { game: RaceState }) {
  const stats = [
    { label: "Time", value: `${game.timeLeft}s`, valueClass: isTimeUrgent(game) ? "text-accent-red" : undefined },
    { label: "Score", value: String(game.score), valueClass: "text-brand-600" },
    { label: "Streak", value: `${game.streak}x`, valueClass: isStreakHot(game) ? "text-amber-500" : undefined },
    { label: "Errors", value: String(game.errors) },
  ];
  return (
    <div class="race-playing race-view karen-font">
      <Hud stats={stats}>
        <TimeBar percent={raceTimePercent(game)} />
      </Hud>
      <RaceTrack class="race-track-playing" player={game.playerProgress} ai={game.aiProgress} />
      <div class={`race-prompt${game.feedback === undefined ? "" : feedbackClass[game.feedback]}`}>
        <span class="race-prompt-label">TYPE THIS CHARACTER</span>
        <span class="race-prompt-char">{game.target}</span>
        <span class="race-skip-hint">Esc = Skip Word</span>
        <StreakBadge streak={game.streak} />
      </div>
    </div>
  );
}
