import { HowToPlay, PlayIcon, RaceCard, RaceCardHeader, RaceStartButton } from "../../kit/ui";
import { aiRating, penaltyText, raceLevelKeys, raceLevels, timeLimitText, type RaceLevelKey } from "../raceLevels";
import { CarLineIcon } from "./icons";
import { RaceTrack } from "./RaceTrack";

const howToPlay = [
  "Type the character shown on screen.",
  "Correct keys move your car. Streak gives bonus speed.",
  "Wrong keys lose progress. `Esc` skips to next word.",
];

/** Where both cars stand on the preview track. */
const PREVIEW_PROGRESS = 2;

function DifficultyButton({ level, active, onChoose }: { level: RaceLevelKey; active: boolean; onChoose: () => void }) {
  const { label, emoji, color } = raceLevels[level];
  return (
    <button
      type="button"
      class={active ? `race-diff-btn race-diff-btn-active race-diff-btn-${color}` : "race-diff-btn"}
      aria-pressed={active}
      onClick={onChoose}
    >
      <span class={active ? "race-diff-num race-diff-num-active" : "race-diff-num"} role="img" aria-label={label}>
        {emoji}
      </span>
      <span class="race-diff-label">{label}</span>
    </button>
  );
}

export function RaceMenu({ level, onChoose, onStart }: { level: RaceLevelKey; onChoose: (level: RaceLevelKey) => void; onStart: () => void }) {
  const chosen = raceLevels[level];
  return (
    <div class="race-menu race-view karen-font">
      <div class="race-menu-top-grid">
        <RaceCard class="race-menu-card race-menu-card-difficulty">
          <RaceCardHeader icon="star">Select Difficulty</RaceCardHeader>
          <div class="race-diff-grid">
            {raceLevelKeys.map((key) => (
              <DifficultyButton key={key} level={key} active={key === level} onChoose={() => onChoose(key)} />
            ))}
          </div>
          <p class="race-diff-desc">{chosen.description}</p>
          <p class="race-diff-details">
            <span>
              Time: <strong>{timeLimitText(chosen)}</strong>
            </span>
            <span>
              AI: <strong>{aiRating(chosen)}</strong>
            </span>
            <span>
              Penalty: <strong>{penaltyText(chosen)}</strong>
            </span>
          </p>
        </RaceCard>
        <RaceCard class="race-menu-card race-menu-card-preview">
          <RaceCardHeader icon={<CarLineIcon />}>Race Preview</RaceCardHeader>
          <RaceTrack class="race-track-preview" player={PREVIEW_PROGRESS} ai={PREVIEW_PROGRESS} />
        </RaceCard>
      </div>
      <HowToPlay class="race-menu-card race-menu-card-howto" steps={howToPlay} />
      <div class="race-start-wrap">
        <p class="race-start-tip">Tap Start and beat the robot car!</p>
        <RaceStartButton class="race-start-btn-kid" onStart={onStart}>
          <span aria-hidden="true">{"\u2B50"}</span>
          <PlayIcon size={16} />
          Start Race
          <span aria-hidden="true">{"\u{1F3C1}"}</span>
        </RaceStartButton>
      </div>
    </div>
  );
}
