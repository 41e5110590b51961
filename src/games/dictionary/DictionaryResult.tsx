import { memo } from "preact/compat";
import { ResultCard } from "../kit/ui";
import { accuracyPercent } from "./scoring";

export interface DictionaryResultProps {
  score: number;
  wordsTyped: number;
  bestStreak: number;
  wrongKeys: number;
  onPlayAgain: () => void;
  onSettings: () => void;
}

/** After the clock ran out: the game's figures, a new game with the same settings, or the menu. */
export const DictionaryResult = memo(function DictionaryResult(props: DictionaryResultProps) {
  const { score, wordsTyped, bestStreak, wrongKeys, onPlayAgain, onSettings } = props;
  return (
    <div class="dict-game-view dict-game-result karen-font">
      <ResultCard
        win
        title="Time's Up!"
        message="Great effort! Here are your results."
        stats={[
          { label: "Score", value: String(score), valueClass: "text-brand-600" },
          { label: "Words", value: String(wordsTyped), valueClass: "text-emerald-600" },
          { label: "Best Streak", value: `${bestStreak}x` },
          { label: "Accuracy", value: `${accuracyPercent(wordsTyped, wrongKeys)}%` },
        ]}
        primary={{ label: "Play Again", onPress: onPlayAgain }}
        secondary={{ label: "Settings", onPress: onSettings }}
      />
    </div>
  );
});
