import { useState } from "preact/hooks";
import { initialGameStatus, type GameStatus } from "../kit/index";
import { GamePage, GameStatusStrip } from "../kit/ui";
import { UnderwaterGamePanel } from "./UnderwaterGamePanel";
import "./underwater.css";

/** Before the game first reports: no target word yet. */
const initialStatus: GameStatus = { ...initialGameStatus, nextTargetWord: "" };

/** The sea-animal word game at "/game/underwater/": the page frame keeps the game's latest status for its strip. */
export function UnderwaterGameScreen() {
  const [status, setStatus] = useState(initialStatus);
  return (
    <GamePage
      title="Underwater Sea Animal Typing"
      topRight={<GameStatusStrip status={status} scheme="cyan" />}
      bodyClass={status.gameState === "playing" ? "uw-body uw-body-playing" : "uw-body"}
    >
      <UnderwaterGamePanel onStatusChange={setStatus} />
    </GamePage>
  );
}
