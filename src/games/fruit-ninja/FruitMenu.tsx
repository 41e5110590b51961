import { HowToPlay, RaceCard, RaceStartButton } from "../kit/ui";
import { difficulties, difficultyKeys, speedKeys, speeds, type Difficulty, type Speed } from "./tables";

const howToPlay = [
  "Characters fly up from the bottom of the arena like fruits",
  'Type the correct key to "slice" a character before it falls',
  "Build combos for bonus points. Miss 5 and the game ends!",
];

interface FruitMenuProps {
  difficulty: Difficulty;
  speed: Speed;
  onDifficulty: (difficulty: Difficulty) => void;
  onSpeed: (speed: Speed) => void;
  onStart: () => void;
}

function Choice({ selected, selectedClass, label, onPress }: { selected: boolean; selectedClass: string; label: string; onPress: () => void }) {
  return (
    <button
      type="button"
      class={`modern-button fn-choice ${selected ? `fn-choice-selected ${selectedClass}` : ""}`}
      aria-pressed={selected}
      onClick={onPress}
    >
      {label}
    </button>
  );
}

/** Settings (difficulty and fruit speed), the rules and the start button. */
export function FruitMenu({ difficulty, speed, onDifficulty, onSpeed, onStart }: FruitMenuProps) {
  return (
    <div class="fn-menu animate-fade-in">
      <RaceCard class="fn-settings">
        <h2 class="fn-heading">Select Difficulty</h2>
        <div class="fn-choices fn-difficulty-choices">
          {difficultyKeys.map((key) => (
            <Choice
              key={key}
              selected={key === difficulty}
              selectedClass={`fn-choice-${key}`}
              label={difficulties[key].label}
              onPress={() => onDifficulty(key)}
            />
          ))}
        </div>
        <p class="fn-description">{difficulties[difficulty].description}</p>
        <hr class="fn-divider" />
        <h2 class="fn-heading">Fruit Coming Speed</h2>
        <div class="fn-choices fn-speed-choices">
          {speedKeys.map((key) => (
            <Choice
              key={key}
              selected={key === speed}
              selectedClass="fn-choice-speed"
              label={speeds[key].label}
              onPress={() => onSpeed(key)}
            />
          ))}
        </div>
        <p class="fn-description">{speeds[speed].description}</p>
      </RaceCard>
      <HowToPlay class="fn-howto" steps={howToPlay} />
      <RaceStartButton class="fn-start" onStart={onStart} />
    </div>
  );
}
