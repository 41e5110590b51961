import { memo } from "preact/compat";
import { useCallback, useEffect, useMemo, useRef } from "preact/hooks";
import { useModel } from "../../shell/index";
import { keyValueOf } from "../../typing/index";
import { useDictionary } from "../../typing/views";
import { gameKeyDown, liveContext, releasesShift, showsShifted, type GameStatus } from "../kit/index";
import { GameKeyboardPanel, useGameLoop, useGameStatusReport, useOneShotTimers } from "../kit/ui";
import type { Difficulty } from "./seaLife";
import { UnderwaterArena } from "./UnderwaterArena";
import { UnderwaterMenu } from "./UnderwaterMenu";
import { UnderwaterResults } from "./UnderwaterResults";
import {
  FEEDBACK_MS,
  backToMenu,
  chooseDifficulty,
  clearFeedback,
  initialUnderwaterState,
  nextTargetToken,
  pressKey,
  resizeArena,
  shiftDown,
  shiftUp,
  skipTarget,
  startGame,
  stepFrame,
  targetOf,
  tickClock,
  toggleShiftLatch,
  underwaterStatus,
  withWordPool,
} from "./underwaterGame";
import { wordPoolLoad } from "./wordPool";

export interface UnderwaterGamePanelProps {
  onStatusChange: (status: GameStatus) => void;
}

/** The game panel: owns the game, runs its clock, frames and keys while playing, and reports its status. */
function UnderwaterGamePanelView({ onStatusChange }: UnderwaterGamePanelProps) {
  const [game, update] = useModel(initialUnderwaterState);
  const dictionary = useDictionary();
  const load = useMemo(() => wordPoolLoad(dictionary), [dictionary]);
  useEffect(() => update((state) => withWordPool(state, load.pool)), [load]);

  const timers = useOneShotTimers();
  const armFeedback = () => timers.arm("feedback", FEEDBACK_MS, () => update(clearFeedback));
  const arena = useRef<HTMLDivElement>(null);

  const onKeyDown = (event: KeyboardEvent) => {
    // Escape is the game's own skip, before the keys every keyboard-panel game reads alike.
    if (keyValueOf(event) === "Escape") {
      event.preventDefault();
      update(skipTarget);
      armFeedback();
      return;
    }
    const down = gameKeyDown(event);
    if (down.kind === "shift") update(shiftDown);
    if (down.kind !== "press") return;
    event.preventDefault();
    update((state) => pressKey(state, down.keyToken, down.mappedText));
    armFeedback();
  };

  useGameLoop({
    active: game.phase === "playing",
    round: game.round,
    onTick: () => update(tickClock),
    onFrame: (now) => update((state) => stepFrame(state, liveContext(now))),
    onKeyDown,
    onKeyUp: (event) => {
      if (releasesShift(event)) update(shiftUp);
    },
    arena,
    onArenaSize: (size) => update((state) => resizeArena(state, size)),
  });

  const start = () => update((state) => startGame(state, performance.now()));
  const onDifficulty = (difficulty: Difficulty) => update((state) => chooseDifficulty(state, difficulty));
  const onToggleLatch = useCallback(() => update(toggleShiftLatch), [update]);

  useGameStatusReport(underwaterStatus(game), onStatusChange);

  switch (game.phase) {
    case "menu":
      return <UnderwaterMenu difficulty={game.difficulty} load={load} onDifficulty={onDifficulty} onStart={start} />;
    case "playing":
      return (
        <div class="uw-playing">
          <UnderwaterArena arenaRef={arena} creatures={game.creatures} targetId={targetOf(game)?.id} />
          <GameKeyboardPanel
            hint={nextTargetToken(game)}
            feedback={game.feedback}
            shifted={showsShifted(game.shift)}
            onToggleLatch={onToggleLatch}
            scheme="cyan"
          />
        </div>
      );
    case "finished":
      return <UnderwaterResults game={game} onPlayAgain={start} onSettings={() => update(backToMenu)} />;
  }
}

/** Memoised: the page frame redraws for a new status without redrawing the game. */
export const UnderwaterGamePanel = memo(UnderwaterGamePanelView);
