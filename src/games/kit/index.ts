// The games' shared rules, pure and free of views: the life cycle, the clock and time bar, drawing
// from pools, pools of key outputs, display-frame timing, the game keys, and what the keyboard-panel
// games share (status record, key-down preamble, Shift state, panel schemes). Hooks and views: ./ui.
export { CLOCK_INTERVAL_MS, tickCountdown, timePercent, timeBarLevel, type ClockTick, type TimeBarLevel } from "./clock";
export { liveContext, type GamePhase, type GameStep, type StepContext } from "./phases";
export { drawAvoiding, drawIndex, type DrawRule } from "./draw";
export { unshiftedKeys, unshiftedKeyCandidates, candidatesByDiscovery, textsOfLength, poolsByLength } from "./pools";
export { frameDelta, LONG_AGO } from "./frameStep";
export { gameKeys, shiftedKey, keyTokenOf, reverseKeyMap, gameKeyTexts, type GameKeyEntry } from "./gameKeys";
export type { PoolFigure, PoolFigureSource } from "./poolFigures";
export {
  GAME_LIVES,
  initialGameStatus,
  sameGameStatus,
  type GameStatus,
  type GameStatusState,
  type TypedFeedback,
} from "./keyPanel/gameStatus";
export { gameKeyDown, releasesShift, type GameKeyDown } from "./keyPanel/keyDown";
export { shiftReleased, holdShift, releaseShift, toggleLatch, showsShifted, type ShiftState } from "./keyPanel/shiftState";
export { keyPanelSchemes, type KeyPanelScheme, type KeyPanelSchemeName } from "./keyPanel/schemes";
