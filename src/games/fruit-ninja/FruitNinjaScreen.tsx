import { useEffect, useMemo, useRef } from "preact/hooks";
import { keyValueOf } from "../../typing/index";
import { useDictionary } from "../../typing/views";
import { liveContext } from "../kit/index";
import { GamePage, useAnimatedModel, useGameLoop, useOneShotTimers, type ArenaSize } from "../kit/ui";
import { FruitArena, FruitPainter } from "./FruitArena";
import { FruitHud } from "./FruitHud";
import { FruitMenu } from "./FruitMenu";
import { FruitResults } from "./FruitResults";
import { poolsFromRecords } from "./fruitPools";
import {
  clearTyped,
  createFruitGame,
  frameStep,
  isIgnoredKey,
  newSlash,
  onlyFruitsMoved,
  pressKey,
  removeSlash,
  selectDifficulty,
  selectSpeed,
  showMenu,
  SLASH_SHOWN_MS,
  startGame,
  tick,
  TYPED_SHOWN_MS,
  withArenaHeight,
  withPools,
} from "./fruitNinja";
import "./fruit-ninja.css";

/** The fruit slicing game at "/game/fruit-ninja/". */
export function FruitNinjaScreen() {
  const painter = useMemo(() => new FruitPainter(), []);
  const arena = useRef<HTMLDivElement>(null);
  const [game, update] = useAnimatedModel(() => createFruitGame(Math.random), {
    onlyMoved: onlyFruitsMoved,
    paint: (model) => painter.paint(model.fruits),
  });
  const timers = useOneShotTimers();

  const dictionary = useDictionary();
  useEffect(() => {
    if (dictionary.status !== "ready") return;
    const pools = poolsFromRecords(dictionary.records);
    update((model) => withPools(model, pools));
  }, [dictionary]);

  const start = () => {
    timers.cancelAll();
    update((model) => startGame(model, performance.now()));
  };

  const onKeyDown = (event: KeyboardEvent) => {
    const key = keyValueOf(event);
    if (isIgnoredKey(key)) return;
    event.preventDefault();
    const before = update((model) => model);
    const after = update((model) => pressKey(model, key));
    const slash = newSlash(before, after);
    if (slash !== undefined) timers.after(SLASH_SHOWN_MS, () => update((model) => removeSlash(model, slash.id)));
    timers.arm("typed", TYPED_SHOWN_MS, () => update(clearTyped));
  };

  useGameLoop({
    active: game.gameState === "playing",
    round: game.round,
    onTick: () => update(tick),
    onFrame: (now) => update((model) => frameStep(model, liveContext(now))),
    onKeyDown,
    arena,
    onArenaSize: ({ width, height }: ArenaSize) => {
      painter.arenaWidth = width;
      update((model) => withArenaHeight(model, height));
    },
  });

  return (
    <GamePage title="Fruit Ninja Typing" subtitle="Slice characters by typing them" bodyClass="karen-font fn-body">
      {game.gameState === "menu" && (
        <FruitMenu
          difficulty={game.difficulty}
          speed={game.speed}
          onDifficulty={(difficulty) => update((model) => selectDifficulty(model, difficulty))}
          onSpeed={(speed) => update((model) => selectSpeed(model, speed))}
          onStart={start}
        />
      )}
      {game.gameState === "playing" && (
        <div class="fn-playing">
          <FruitHud game={game} />
          <FruitArena arena={arena} painter={painter} stars={game.stars} fruits={game.fruits} slashes={game.slashes} combo={game.combo} />
        </div>
      )}
      {game.gameState === "finished" && (
        <FruitResults game={game} onPlayAgain={start} onSettings={() => update(showMenu)} />
      )}
    </GamePage>
  );
}
