import { ResultCard } from "../../kit/ui";
import { playerAhead, progressText, resultMessage, resultTitle, type RaceState } from "../raceGame";

function ProgressBar({ label, progress, driver }: { label: string; progress: number; driver: "player" | "ai" }) {
  return (
    <div class="race-result-bar">
      <div class="race-result-bar-head">
        <span>{label}</span>
        <span class="race-result-bar-value">{progressText(progress)}</span>
      </div>
      <div class="race-result-bar-track">
        <div class={`race-result-bar-fill race-result-bar-${driver}`} style={{ width: `${progress}%` }} />
      </div>
    </div>
  );
}

export function RaceResult({ game, onAgain, onMenu }: { game: RaceState; onAgain: () => void; onMenu: () => void }) {
  return (
    <div class="race-result race-view karen-font">
      <ResultCard
        win={playerAhead(game)}
        title={resultTitle(game)}
        message={resultMessage(game)}
        stats={[
          { label: "Score", value: String(game.score), valueClass: "text-brand-600" },
          { label: "Streak", value: `${game.bestStreak}x` },
          { label: "Correct", value: String(game.correct), valueClass: "text-accent-green" },
          { label: "Errors", value: String(game.errors), valueClass: "text-accent-red" },
        ]}
        primary={{ label: "Race Again", onPress: onAgain }}
        secondary={{ label: "Change Difficulty", onPress: onMenu }}
      >
        <div class="race-result-bars">
          <ProgressBar label="You" progress={game.playerProgress} driver="player" />
          <ProgressBar label="AI" progress={game.aiProgress} driver="ai" />
        </div>
      </ResultCard>
    </div>
  );
}
