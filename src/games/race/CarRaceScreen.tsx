import { useEffect, useLayoutEffect } from "preact/hooks";
import { useModel } from "../../shell/index";
import { keyValueOf } from "../../typing/index";
import { useDictionary } from "../../typing/views";
import { GamePage, useGameLoop, useOneShotTimers } from "../kit/ui";
import {
  COMPUTER_STEP_MS,
  COUNTDOWN_STEP_MS,
  FEEDBACK_MS,
  backToMenu,
  chooseLevel,
  clearFeedback,
  initialRaceState,
  isIgnoredRaceKey,
  pressRaceKey,
  startRace,
  stepComputerCar,
  stepCountdown,
  tickClock,
  withRacePools,
} from "./raceGame";
import { racePoolsFromDictionary } from "./racePools";
import { RaceCountdown } from "./views/RaceCountdown";
import { RaceMenu } from "./views/RaceMenu";
import { RacePlaying } from "./views/RacePlaying";
import { RaceResult } from "./views/RaceResult";
import "./views/race.css";

/** The race against the computer car at "/game/car/". */
export function CarRaceScreen() {
  const [game, update] = useModel(initialRaceState);
  const timers = useOneShotTimers();

  const dictionary = useDictionary();
  useEffect(() => {
    if (dictionary.status !== "ready") return;
    const pools = racePoolsFromDictionary(dictionary.records);
    update((state) => withRacePools(state, pools));
  }, [dictionary]);

  // One countdown step at a time, armed when the number is drawn; a new pool for the level
  // restarts the step that is running.
  const pool = game.racePools[game.level];
  useLayoutEffect(() => {
    if (game.phase !== "countdown" || game.countdown <= 0) return undefined;
    timers.arm("countdown", COUNTDOWN_STEP_MS, () => update((state) => stepCountdown(state, Math.random)));
    return () => timers.cancel("countdown");
  }, [game.phase, game.countdown, game.round, pool]);

  useGameLoop({
    active: game.phase === "playing",
    round: game.round,
    onTick: () => update(tickClock),
    onStep: () => update((state) => stepComputerCar(state, Math.random)),
    stepMs: COMPUTER_STEP_MS,
    onKeyDown: (event) => {
      const key = keyValueOf(event);
      if (isIgnoredRaceKey(key)) return;
      event.preventDefault();
      update((state) => pressRaceKey(state, key, Math.random));
      if (key !== "Escape") timers.arm("feedback", FEEDBACK_MS, () => update(clearFeedback));
    },
  });

  const start = () => update(startRace);
  return (
    <GamePage title="Racing Car Typing" subtitle="Type faster than the AI car" bodyClass="race-page-body">
      {game.phase === "menu" && (
        <RaceMenu level={game.level} onChoose={(level) => update((state) => chooseLevel(state, level))} onStart={start} />
      )}
      {game.phase === "countdown" && <RaceCountdown countdown={game.countdown} />}
      {game.phase === "playing" && <RacePlaying game={game} />}
      {game.phase === "finished" && <RaceResult game={game} onAgain={start} onMenu={() => update(backToMenu)} />}
    </GamePage>
  );
}
