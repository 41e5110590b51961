import { memo } from "preact/compat";
import { useCallback, useEffect, useRef } from "preact/hooks";
import { useModel } from "../../shell/index";
import { useDictionary } from "../../typing/views";
import { gameKeyDown, liveContext, releasesShift, type GameStatus } from "../kit/index";
import { useGameLoop, useGameStatusReport, useOneShotTimers } from "../kit/ui";
import type { Difficulty } from "./birdData";
import {
  birdGameStatus,
  chooseDifficulty,
  clearFeedback,
  initialBirdGame,
  liftShift,
  pressKey,
  pressShift,
  showMenu,
  startGame,
  stepFrame,
  tick,
  toggleShiftLatch,
  withArenaSize,
  withPools,
} from "./birdGame";
import { birdPoolsFromRecords } from "./birdPools";
import { BirdMenu, BirdPlaying, BirdResults } from "./BirdViews";

const FEEDBACK_MS = 280;

/** The game panel: owns the game, runs its clock, frames and keys while playing, and reports its status. */
function BirdGamePanelView({ onStatusChange }: { onStatusChange: (status: GameStatus) => void }) {
  const [game, update] = useModel(initialBirdGame);
  const timers = useOneShotTimers();
  const arena = useRef<HTMLDivElement>(null);

  const dictionary = useDictionary();
  useEffect(() => {
    if (dictionary.status !== "ready") return;
    const pools = birdPoolsFromRecords(dictionary.records);
    update((state) => withPools(state, pools));
  }, [dictionary]);

  const onKeyDown = (event: KeyboardEvent) => {
    const key = gameKeyDown(event);
    if (key.kind === "shift") {
      update(pressShift);
    } else if (key.kind === "press") {
      event.preventDefault();
      update((state) => pressKey(state, key));
      timers.arm("feedback", FEEDBACK_MS, () => update(clearFeedback));
    }
  };

  useGameLoop({
    active: game.gameState === "playing",
    round: game.round,
    onTick: () => update(tick),
    onFrame: (now) => update((state) => stepFrame(state, liveContext(now))),
    onKeyDown,
    onKeyUp: (event) => {
      if (releasesShift(event)) update(liftShift);
    },
    arena,
    onArenaSize: (size) => update((state) => withArenaSize(state, size)),
  });

  useGameStatusReport(birdGameStatus(game), onStatusChange);

  const start = () => update((state) => startGame(state, performance.now()));
  const onToggleLatch = useCallback(() => update(toggleShiftLatch), [update]);
  const onDifficulty = (difficulty: Difficulty) => update((state) => chooseDifficulty(state, difficulty));

  if (game.gameState === "playing") return <BirdPlaying game={game} arena={arena} onToggleLatch={onToggleLatch} />;
  if (game.gameState === "finished") {
    return <BirdResults game={game} onPlayAgain={start} onSettings={() => update(showMenu)} />;
  }
  return <BirdMenu game={game} onDifficulty={onDifficulty} onStart={start} />;
}

/** Memoised: the page frame redraws its status strip without redrawing the game. */
export const BirdGamePanel = memo(BirdGamePanelView);
