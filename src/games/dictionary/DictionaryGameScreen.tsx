import { useEffect, useMemo } from "preact/hooks";
import { useComposing, useModel } from "../../shell/index";
import { keyValueOf } from "../../typing/index";
import { useDictionary } from "../../typing/views";
import { GamePage, useGameLoop, useOneShotTimers } from "../kit/ui";
import {
  backToMenu,
  chooseLevel,
  clearFeedback,
  currentPool,
  dictionaryFailed,
  dictionaryLoaded,
  gameKeyDown,
  initialDictionaryGame,
  startGame,
  tickClock,
  toggleShowEnglish,
  type DictKeyOutcome,
} from "./dictionaryGame";
import { DictionaryMenu } from "./DictionaryMenu";
import { DictionaryPlay } from "./DictionaryPlay";
import { DictionaryResult } from "./DictionaryResult";
import { levelInfo, type DictLevel } from "./levels";
import "./dictionary-game.css";

/** How long the card stays green after a completed word. */
const FEEDBACK_MS = 500;

/** Timed dictionary words at "/game/dictionary/". */
export function DictionaryGameScreen() {
  const [game, update] = useModel(initialDictionaryGame);
  const dictionary = useDictionary();
  useEffect(() => {
    if (dictionary.status === "ready") update((state) => dictionaryLoaded(state, dictionary.records));
    else if (dictionary.status === "failed") update(dictionaryFailed);
  }, [dictionary]);

  const composing = useComposing();
  const timers = useOneShotTimers();
  const onKeyDown = (event: KeyboardEvent) => {
    let outcome: DictKeyOutcome | undefined;
    update((state) => {
      outcome = gameKeyDown(state, keyValueOf(event), composing.current || event.isComposing, Math.random);
      return outcome.state;
    });
    if (outcome?.consumed) event.preventDefault();
    if (outcome?.completed) timers.arm("feedback", FEEDBACK_MS, () => update(clearFeedback));
  };
  useGameLoop({ active: game.phase === "playing", round: game.round, onTick: () => update(tickClock), onKeyDown });

  const actions = useMemo(
    () => ({
      start: () => update((state) => startGame(state, Math.random)),
      chooseLevel: (level: DictLevel) => update((state) => chooseLevel(state, level)),
      toggleShowEnglish: () => update(toggleShowEnglish),
      backToMenu: () => update(backToMenu),
    }),
    [update],
  );

  return (
    <GamePage title="Dictionary Typing Game" subtitle="Type dictionary words against the clock">
      {game.loading ? (
        <div class="dict-game-loading">Loading dictionary...</div>
      ) : game.phase === "menu" ? (
        <DictionaryMenu
          level={game.level}
          poolSize={currentPool(game).length}
          showEnglish={game.showEnglish}
          onLevel={actions.chooseLevel}
          onToggleEnglish={actions.toggleShowEnglish}
          onStart={actions.start}
        />
      ) : game.phase === "playing" ? (
        <DictionaryPlay
          timeLeft={game.timeLeft}
          totalTime={levelInfo(game.level).time}
          score={game.score}
          wordsTyped={game.wordsTyped}
          streak={game.streak}
          entry={game.current}
          typedText={game.typedText}
          showEnglish={game.showEnglish}
          lastKeyOk={game.lastKeyOk}
          correct={game.feedback === "correct"}
        />
      ) : (
        <DictionaryResult
          score={game.score}
          wordsTyped={game.wordsTyped}
          bestStreak={game.bestStreak}
          wrongKeys={game.wrongKeys}
          onPlayAgain={actions.start}
          onSettings={actions.backToMenu}
        />
      )}
    </GamePage>
  );
}
