import { memo } from "preact/compat";
import { HowToPlay, RaceCard, RaceCardHeader, RaceStartButton } from "../kit/ui";
import { dictLevels, levelInfo, type DictLevel } from "./levels";

export interface DictionaryMenuProps {
  level: DictLevel;
  poolSize: number;
  showEnglish: boolean;
  onLevel: (level: DictLevel) => void;
  onToggleEnglish: () => void;
  onStart: () => void;
}

const howToPlay = [
  "Dictionary words appear one at a time. Type each character correctly.",
  "Complete words earn points. Longer words and streaks give bonus points!",
  "Press Escape to skip hard words. Type as many as you can before time runs out!",
];

/** Before a game: the level, the word pool it gives, the hint setting and the start button. */
export const DictionaryMenu = memo(function DictionaryMenu(props: DictionaryMenuProps) {
  const { level, poolSize, showEnglish, onLevel, onToggleEnglish, onStart } = props;
  return (
    <div class="dict-game-view dict-game-menu karen-font">
      <RaceCard>
        <RaceCardHeader icon="star">Select Difficulty</RaceCardHeader>
        <div class="dict-level-buttons">
          {dictLevels.map((info) => {
            const selected = info.level === level;
            return (
              <button
                key={info.level}
                type="button"
                class={`dict-level-btn dict-level-btn-${info.level}${selected ? " dict-level-btn-active" : ""}`}
                aria-pressed={selected}
                onClick={() => onLevel(info.level)}
              >
                {info.label}
              </button>
            );
          })}
        </div>
        <p class="dict-level-desc">{levelInfo(level).description}</p>
        <p class="dict-pool-line">
          Word pool: <strong>{poolSize.toLocaleString()}</strong> words
        </p>
      </RaceCard>

      <RaceCard class="dict-setting-card">
        <div class="dict-setting-text">
          <span class="dict-setting-title">Show English word</span>
          <span class="dict-setting-desc">Display the English word as a hint while typing</span>
        </div>
        <button
          type="button"
          role="switch"
          aria-checked={showEnglish}
          aria-label="Show English word"
          class={showEnglish ? "dict-switch dict-switch-on" : "dict-switch"}
          onClick={onToggleEnglish}
        >
          <span class="dict-switch-knob" />
        </button>
      </RaceCard>

      <HowToPlay steps={howToPlay} />
      <RaceStartButton onStart={onStart} />
    </div>
  );
});
