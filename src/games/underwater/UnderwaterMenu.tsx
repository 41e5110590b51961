import { difficulties, difficultyOrder, type Difficulty } from "./seaLife";
import type { WordPoolLoad } from "./wordPool";

export interface UnderwaterMenuProps {
  difficulty: Difficulty;
  load: WordPoolLoad;
  onDifficulty: (difficulty: Difficulty) => void;
  onStart: () => void;
}

/** The settings card and the start button. */
export function UnderwaterMenu({ difficulty, load, onDifficulty, onStart }: UnderwaterMenuProps) {
  const canStart = !load.loading && load.message === undefined && load.pool.length > 0;
  return (
    <div class="uw-menu karen-font">
      <section class="uw-settings">
        <h2 class="uw-settings-title">Underwater Sea Animal Typing</h2>
        <p class="uw-settings-line">Type Velmora words before sea animals swim out of screen.</p>
        <div class="uw-instructions">
          <p>1. Follow the closest sea animal word.</p>
          <p>2. Type using Velmora keyboard mapping.</p>
          <p>3. `Esc = Skip` one animal and lose one heart.</p>
        </div>
        <div class="uw-difficulty">
          <p class="uw-difficulty-label">Difficulty</p>
          <div class="uw-difficulty-buttons" role="group" aria-label="Difficulty">
            {difficultyOrder.map((key) => (
              <button
                key={key}
                type="button"
                class={key === difficulty ? "uw-difficulty-button uw-difficulty-selected" : "uw-difficulty-button"}
                aria-pressed={key === difficulty}
                onClick={() => onDifficulty(key)}
              >
                {difficulties[key].label}
              </button>
            ))}
          </div>
        </div>
        <p class="uw-source">
          Word source: `public/englishtopwo.json` {"\u2022"} Ready words: {load.pool.length}
        </p>
        {load.loading && <p class="uw-loading">Loading dictionary words...</p>}
        {load.message !== undefined && (
          <p class="uw-message" role="alert">
            {load.message}
          </p>
        )}
      </section>
      <button type="button" class="uw-start" disabled={!canStart} onClick={onStart}>
        Start Sea Animal Typing
      </button>
    </div>
  );
}
