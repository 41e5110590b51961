import { useCallback, useEffect, useState } from "preact/hooks";
import { PageTopBar, paths } from "../../shell/index";
import { TimeBar, brandTimeBarColours, useGameLoop } from "../kit/ui";
import { useDictionary } from "../../typing/views";
import { buildExercisePool } from "./exercisePool";
import { CheckCircleIcon, KeyboardIcon, PlayIcon, RestartIcon } from "../kit/views/icons";
import {
  completeExercise,
  initialGameState,
  isFinished,
  isTimeUrgent,
  startGame,
  statusText,
  tickClock,
  timeBar,
  withExercisePool,
  type NormalGameState,
} from "./normalGame";
import { NormalGameExercise } from "./NormalGameExercise";
import { ToastArea } from "./ToastArea";
import { ToastStore } from "./toasts";
import "./normal-game.css";

function Chip({ label, value, valueClass }: { label: string; value: string; valueClass: string }) {
  return (
    <div class="normal-game-chip">
      <span class="stat-label">{label}</span>
      <span class={`normal-game-chip-value ${valueClass}`}>{value}</span>
    </div>
  );
}

function ActionButton({ game, onPress: start }: { game: NormalGameState; onPress: () => void }) {
  // The button lets go of the focus once pressed: the panel leaves Enter to the window, and a
  // focused button would turn it into a restart that throws the running game away.
  const onPress = (event: MouseEvent) => {
    (event.currentTarget as HTMLElement).blur();
    start();
  };
  if (game.running) {
    return (
      <button type="button" class="modern-button normal-game-action normal-game-action-running" onClick={onPress}>
        <span class="normal-game-dot bg-white animate-pulse" />
        Running...
      </button>
    );
  }
  if (isFinished(game)) {
    return (
      <button type="button" class="modern-button normal-game-action normal-game-action-again" onClick={onPress}>
        <RestartIcon size={16} />
        Play Again
      </button>
    );
  }
  return (
    <button type="button" class="modern-button button-primary normal-game-action" onClick={onPress}>
      <PlayIcon size={14} />
      Start Game
    </button>
  );
}

function StatusLine({ game }: { game: NormalGameState }) {
  if (isFinished(game)) {
    return (
      <p class="normal-game-status text-accent-green">
        <CheckCircleIcon size={16} />
        {statusText(game)}
      </p>
    );
  }
  if (game.running) {
    return (
      <p class="normal-game-status text-brand-600">
        <span class="normal-game-dot bg-brand-500 animate-pulse-soft" />
        {statusText(game)}
      </p>
    );
  }
  return <p class="normal-game-status text-surface-500">{statusText(game)}</p>;
}

/** The 60-second challenge at "/game/normal/". */
export function NormalGameScreen() {
  const [game, setGame] = useState(initialGameState);
  const [toasts] = useState(() => new ToastStore());
  useEffect(() => () => toasts.dispose(), [toasts]);

  const dictionary = useDictionary();
  useEffect(() => {
    if (dictionary.status !== "ready") return;
    const pool = buildExercisePool(dictionary.records);
    setGame((state) => withExercisePool(state, pool));
  }, [dictionary]);

  const start = () => setGame((state) => startGame(state, Math.random));
  useGameLoop({ active: game.running, round: game.round, onTick: () => setGame(tickClock) });
  const onComplete = useCallback(() => setGame((state) => completeExercise(state, Math.random)), []);

  const finished = isFinished(game);
  const bar = timeBar(game);
  return (
    <div class="normal-game-page animate-fade-in">
      <PageTopBar
        backHref={paths.gamesMenu}
        backText="Games"
        title="Normal Typing Game"
        class="normal-game-top-bar"
        below={<TimeBar percent={bar.percent} colours={brandTimeBarColours} class="normal-game-time-track" />}
      >
        <div class="normal-game-top-controls">
          <Chip label="Time" value={`${game.timeLeft}s`} valueClass={isTimeUrgent(game) ? "text-accent-red" : "text-surface-800"} />
          <Chip label="Score" value={String(game.score)} valueClass="text-brand-600" />
          <Chip label="Completed" value={String(game.completed)} valueClass="text-surface-800" />
          <ActionButton game={game} onPress={start} />
        </div>
      </PageTopBar>

      <main class="page-body normal-game-body">
        <StatusLine game={game} />
        {game.running && game.exercise !== undefined ? (
          <NormalGameExercise key={game.panel} exercise={game.exercise} onComplete={onComplete} toasts={toasts} />
        ) : (
          <div class="normal-game-placeholder">
            <KeyboardIcon size={40} class="text-surface-400" />
            <p class="normal-game-placeholder-text">
              {finished ? "Great session! Start a new game to practice more." : "Ready to test your speed? Hit Start Game!"}
            </p>
          </div>
        )}
      </main>
      <ToastArea store={toasts} />
    </div>
  );
}
