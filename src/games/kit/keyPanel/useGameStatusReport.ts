import { useLayoutEffect, useRef } from "preact/hooks";
import { sameGameStatus, type GameStatus } from "./gameStatus";

/**
 * Hands the game's status to its page frame when the game is first shown and again whenever a
 * field changes; display frames that change nothing the strip shows report nothing. Reported
 * before the paint, so the strip and the game never show different moments.
 */
export function useGameStatusReport(status: GameStatus, onStatusChange: (status: GameStatus) => void): void {
  const reported = useRef<GameStatus | undefined>(undefined);
  useLayoutEffect(() => {
    if (reported.current !== undefined && sameGameStatus(reported.current, status)) return;
    reported.current = status;
    onStatusChange(status);
  });
}
