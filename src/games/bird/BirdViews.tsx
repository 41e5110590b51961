import type { RefObject } from "preact";
import { GameKeyboardPanel } from "../kit/ui";
import { showsShifted } from "../kit/index";
import { BirdSprite } from "./BirdSprite";
import { difficulties, difficultyOrder, type Difficulty } from "./birdData";
import { dataLine, nextTargetChar, resultHeading, type Bird, type BirdGameState } from "./birdGame";

interface BirdMenuProps {
  game: BirdGameState;
  onDifficulty: (difficulty: Difficulty) => void;
  onStart: () => void;
}

export function BirdMenu(props: BirdMenuProps) {
  const { game, onDifficulty, onStart } = props;
  return (
    <div class="bird-menu">
      <section class="bird-settings">
        <h2 class="bird-settings-title">Bird Typing</h2>
        <p class="bird-settings-line">Type Velmora characters before birds reach the left side.</p>
        <p class="bird-label">Difficulty</p>
        <div class="bird-difficulties" role="group" aria-label="Difficulty">
          {difficultyOrder.map((difficulty) => (
            <button
              type="button"
              key={difficulty}
              class={difficulty === game.difficulty ? "bird-difficulty bird-difficulty-chosen" : "bird-difficulty"}
              aria-pressed={difficulty === game.difficulty}
              onClick={() => onDifficulty(difficulty)}
            >
              {difficulties[difficulty].label}
            </button>
          ))}
        </div>
        <div class="bird-instructions">
          <p>1. Watch the closest balloon Velmora character.</p>
          <p>2. Type physical keys using Velmora keyboard mapping.</p>
          <p>3. If birds pass the left edge, you lose hearts.</p>
        </div>
        <p class="bird-data-line">{dataLine(game)}</p>
      </section>
      <button type="button" class="bird-start" onClick={onStart}>
        Start Bird Typing
      </button>
    </div>
  );
}

function Flyer({ bird }: { bird: Bird }) {
  // Moved by a transform only: no layout is recomputed while birds fly.
  return (
    <div class="bird-flyer" style={{ transform: `translate3d(${bird.x}px, ${bird.y}px, 0) translateX(-50%)` }}>
      <BirdSprite char={bird.char} color={bird.color} />
    </div>
  );
}

interface BirdPlayingProps {
  game: BirdGameState;
  arena: RefObject<HTMLDivElement | null>;
  onToggleLatch: () => void;
}

export function BirdPlaying(props: BirdPlayingProps) {
  const { game, arena, onToggleLatch } = props;
  return (
    <div class="bird-playing">
      <div class="bird-arena" ref={arena}>
        <span class="bird-cloud bird-cloud-1" />
        <span class="bird-cloud bird-cloud-2" />
        <span class="bird-cloud bird-cloud-3" />
        {game.birds.map((bird) => (
          <Flyer key={bird.id} bird={bird} />
        ))}
      </div>
      <GameKeyboardPanel
        hint={nextTargetChar(game)}
        feedback={game.feedback}
        shifted={showsShifted(game.shift)}
        onToggleLatch={onToggleLatch}
        scheme="sky"
      />
    </div>
  );
}

function ResultBox({ label, value }: { label: string; value: string }) {
  return (
    <div class="bird-result-box">
      <span class="bird-result-label">{label}</span>
      <span class="bird-result-value">{value}</span>
    </div>
  );
}

export function BirdResults(props: { game: BirdGameState; onPlayAgain: () => void; onSettings: () => void }) {
  const { game, onPlayAgain, onSettings } = props;
  return (
    <section class="bird-results">
      <h2 class="bird-results-title">{resultHeading(game)}</h2>
      <p class="bird-results-line">Your bird typing result</p>
      <div class="bird-result-grid">
        <ResultBox label="Score" value={String(game.score)} />
        <ResultBox label="Best Combo" value={`${game.bestCombo}x`} />
        <ResultBox label="Missed Birds" value={String(game.missedBirds)} />
        <ResultBox label="Mistakes" value={String(game.mistakes)} />
      </div>
      <div class="bird-result-actions">
        <button type="button" class="bird-again" onClick={onPlayAgain}>
          Play Again
        </button>
        <button type="button" class="bird-settings-button" onClick={onSettings}>
          Settings
        </button>
      </div>
    </section>
  );
}
