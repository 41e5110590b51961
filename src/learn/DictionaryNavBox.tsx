import type { DictionaryNavigation } from "./dictionaryTypingState";
import { ChevronLeftIcon } from "../shell/index";
import { ChevronRightSmallIcon, RetryIcon, ShuffleIcon } from "./icons";

/** The top bar's word navigation and counters. */
export function DictionaryNavBox({ navigation }: { navigation: DictionaryNavigation }) {
  const { canPrev, canNext, wordIndex, totalWords, totalCompleted } = navigation;
  return (
    <div class="dict-nav-box">
      <button type="button" class="dict-nav-btn" disabled={!canPrev} onClick={navigation.goPrev}>
        <ChevronLeftIcon size={14} />
        <span>Prev</span>
      </button>
      <button type="button" class="dict-nav-btn dict-nav-btn-random" onClick={navigation.goRandom}>
        <ShuffleIcon />
        <span>Random</span>
      </button>
      <button type="button" class="dict-nav-btn" onClick={navigation.handleRestart}>
        <RetryIcon size={14} />
        <span>Retry</span>
      </button>
      <button type="button" class="dict-nav-btn" disabled={!canNext} onClick={navigation.goNext}>
        <span>Next</span>
        <ChevronRightSmallIcon />
      </button>
      <div class="dict-counter" aria-live="polite">
        <strong>{wordIndex + 1}</strong> / {totalWords}{" "}
        <span class="dict-counter-divider">|</span> Done: <strong>{totalCompleted}</strong>
      </div>
    </div>
  );
}
