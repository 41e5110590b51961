import { useState } from "preact/hooks";
import { initialGameStatus } from "../kit/index";
import { GamePage, GameStatusStrip } from "../kit/ui";
import { BirdGamePanel } from "./BirdGamePanel";
import "./bird-game.css";

/** The bird game at "/game/bird/": the page frame keeps the game's latest status for its strip. */
export function BirdGameScreen() {
  const [status, setStatus] = useState(initialGameStatus);
  return (
    <GamePage title="Bird Typing" topRight={<GameStatusStrip status={status} scheme="sky" />}>
      <BirdGamePanel onStatusChange={setStatus} />
    </GamePage>
  );
}
