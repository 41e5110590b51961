import { memo } from "preact/compat";
import { codePointCount, progressPercent, type DictionaryEntry } from "../../typing/index";
import { timePercent } from "../kit/index";
import { Hud, InfoIcon, StreakBadge, TimeBar } from "../kit/ui";
import { TargetLine } from "./TargetLine";

/** The time turns red from this many seconds left; the streak turns amber from this many words. */
const URGENT_SECONDS = 10;
const HOT_STREAK = 3;

interface DictionaryHudProps {
  timeLeft: number;
  totalTime: number;
  score: number;
  wordsTyped: number;
  streak: number;
}

const DictionaryHud = memo(function DictionaryHud({ timeLeft, totalTime, score, wordsTyped, streak }: DictionaryHudProps) {
  return (
    <Hud
      stats={[
        { label: "Time", value: `${timeLeft}s`, valueClass: timeLeft <= URGENT_SECONDS ? "text-accent-red" : undefined },
        { label: "Score", value: String(score), valueClass: "text-brand-600" },
        { label: "Words", value: String(wordsTyped) },
        { label: "Streak", value: `${streak}x`, valueClass: streak >= HOT_STREAK ? "text-amber-500" : undefined },
      ]}
    >
      <TimeBar percent={timePercent(timeLeft, totalTime)} />
    </Hud>
  );
});

const EnglishHint = memo(function EnglishHint({ word }: { word: string }) {
  return (
    <div class="dict-game-meaning">
      <InfoIcon size={16} />
      <span>{word}</span>
    </div>
  );
});

export interface WordCardProps {
  entry: DictionaryEntry | undefined;
  typedText: string;
  showEnglish: boolean;
  lastKeyOk: boolean;
  correct: boolean;
  streak: number;
}

function cardClass(correct: boolean, lastKeyOk: boolean): string {
  if (correct) return "dict-game-card dict-game-card-correct";
  return lastKeyOk ? "dict-game-card" : "dict-game-card dict-game-card-wrong";
}

/** The word being typed: its English hint, its code points, what has been typed and how far along. */
function WordCard({ entry, typedText, showEnglish, lastKeyOk, correct, streak }: WordCardProps) {
  const target = entry?.meaning ?? "";
  return (
    <section class={cardClass(correct, lastKeyOk)}>
      {showEnglish && entry !== undefined && entry.word !== "" && <EnglishHint word={entry.word} />}
      <TargetLine target={target} typedLength={codePointCount(typedText)} />
      <div class="dict-game-typed">
        {typedText === "" ? <span class="dict-game-placeholder">Type the word...</span> : typedText}
      </div>
      <div class="dict-game-word-progress" role="presentation">
        <div class="dict-game-word-progress-fill" style={{ transform: `scaleX(${progressPercent(typedText, target) / 100})` }} />
      </div>
      <StreakBadge streak={streak} />
      {!lastKeyOk && <p class="dict-error-msg">Wrong key - try again</p>}
    </section>
  );
}

export interface DictionaryPlayProps extends DictionaryHudProps, WordCardProps {}

/** A game in progress: the HUD with the time bar, the word card and the line about skipping. */
export function DictionaryPlay(props: DictionaryPlayProps) {
  const { timeLeft, totalTime, score, wordsTyped, streak, entry, typedText, showEnglish, lastKeyOk, correct } = props;
  return (
    <div class="dict-game-view dict-game-play karen-font">
      <DictionaryHud timeLeft={timeLeft} totalTime={totalTime} score={score} wordsTyped={wordsTyped} streak={streak} />
      <WordCard
        entry={entry}
        typedText={typedText}
        showEnglish={showEnglish}
        lastKeyOk={lastKeyOk}
        correct={correct}
        streak={streak}
      />
      <p class="dict-game-skip">
        Press <kbd class="dict-game-kbd">Esc</kbd> to skip this word
      </p>
    </div>
  );
}
