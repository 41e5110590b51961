// The games' shared hooks and views: the life-cycle hook, one-shot timers, the page frame, the
// time bar, the card family of the racing and dictionary games, and the keyboard panel and status
// strip of the keyboard-panel games.
import "./views/kit.css";
export { useGameLoop, type GameLoopOptions, type ArenaSize } from "./useGameLoop";
export { useOneShotTimers, createOneShotTimers, type OneShotTimers } from "./useOneShotTimers";
export { GamePage, type GamePageProps } from "./views/GamePage";
export { TimeBar, brandTimeBarColours, type TimeBarColours, type TimeBarProps } from "./views/TimeBar";
export {
  RaceCard,
  RaceCardHeader,
  HowToPlay,
  RaceStartButton,
  Hud,
  StreakBadge,
  StatCard,
  ResultCard,
  type HudStatProps,
  type ResultCardProps,
} from "./views/RaceCards";
export * from "./views/icons";
export { GameKeyboardPanel, type GameKeyboardPanelProps } from "./keyPanel/GameKeyboardPanel";
export { GameStatusStrip, type GameStatusStripProps } from "./keyPanel/GameStatusStrip";
export { useGameStatusReport } from "./keyPanel/useGameStatusReport";
