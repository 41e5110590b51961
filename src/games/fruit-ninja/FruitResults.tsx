import { ResultCard } from "../kit/ui";
import { resultHeading, slicedCount, type FruitGame } from "./fruitNinja";

export function FruitResults({ game, onPlayAgain, onSettings }: { game: FruitGame; onPlayAgain: () => void; onSettings: () => void }) {
  return (
    <ResultCard
      class="fn-result"
      win
      title={resultHeading(game)}
      message="Here are your results"
      stats={[
        { label: "Score", value: String(game.score), valueClass: "text-brand-500" },
        { label: "Max Combo", value: `${game.maxCombo}x` },
        { label: "Sliced", value: String(slicedCount(game)), valueClass: "text-accent-green" },
        { label: "Missed", value: String(game.missed), valueClass: "text-accent-red" },
      ]}
      primary={{ label: "Play Again", onPress: onPlayAgain }}
      secondary={{ label: "Settings", onPress: onSettings }}
    />
  );
}
