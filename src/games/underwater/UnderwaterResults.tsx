import { resultHeading, type UnderwaterState } from "./underwaterGame";

export interface UnderwaterResultsProps {
  game: UnderwaterState;
  onPlayAgain: () => void;
  onSettings: () => void;
}

function ResultBox({ label, value }: { label: string; value: string }) {
  return (
    <div class="uw-result-box">
      <p class="uw-result-label">{label}</p>
      <p class="uw-result-value">{value}</p>
    </div>
  );
}

/** The card after a game: heading, four figures, Play Again and Settings. */
export function UnderwaterResults({ game, onPlayAgain, onSettings }: UnderwaterResultsProps) {
  return (
    <section class="uw-results karen-font">
      <h2 class="uw-results-title">{resultHeading(game)}</h2>
      <p class="uw-results-line">Your underwater typing result</p>
      <div class="uw-result-grid">
        <ResultBox label="Score" value={String(game.score)} />
        <ResultBox label="Best Combo" value={`${game.bestCombo}x`} />
        <ResultBox label="Missed" value={String(game.missedCreatures)} />
        <ResultBox label="Mistakes" value={String(game.mistakes)} />
      </div>
      <div class="uw-result-actions">
        <button type="button" class="uw-play-again" onClick={onPlayAgain}>
          Play Again
        </button>
        <button type="button" class="uw-to-settings" onClick={onSettings}>
          Settings
        </button>
      </div>
    </section>
  );
}
