import { useEffect, useMemo, useRef } from "preact/hooks";
import { PageTopBar, paths, useComposing, useModel, useWindowEvent, useWindowSize } from "../shell/index";
import { KEYBOARD_HEIGHT, KEYBOARD_WIDTH, expectedUnit, keyValueOf, minimumRoomHeight, type KeyboardFitRule } from "../typing/index";
import { OnScreenKeyboard, useDictionary, useKeyboardScale } from "../typing/views";
import { DictionaryNavBox } from "./DictionaryNavBox";
import { DictionaryWordCard } from "./DictionaryWordCard";
import {
  canGoNext,
  canGoPrev,
  currentTarget,
  currentWord,
  dictionaryKeyDown,
  goNext,
  goPrev,
  goRandom,
  initialDictionaryTypingState,
  restartWord,
  wordsFailed,
  wordsLoaded,
  type DictionaryNavigation,
} from "./dictionaryTypingState";
import { dictionaryKeyboardBox, dictionaryKeyboardRule, isDictionaryCompact } from "./keyboardScale";
import "./learn.css";

/** The keyboard fitted into the area below the word card. */
function DictionaryKeyboardArea({ currentKey, rule }: { currentKey: string | undefined; rule: KeyboardFitRule }) {
  const areaRef = useRef<HTMLDivElement>(null);
  const { scale } = useKeyboardScale(areaRef, rule);
  const box = dictionaryKeyboardBox(scale);
  return (
    <div ref={areaRef} class="dict-keyboard-area" role="region" aria-label="On-screen keyboard layout">
      <div class="dict-keyboard-box" style={{ width: `${box.width}px`, height: `${box.height}px` }}>
        <div
          class="dict-keyboard-stage"
          style={{ width: `${KEYBOARD_WIDTH}px`, height: `${KEYBOARD_HEIGHT}px`, transform: `scale(${scale})` }}
        >
          <OnScreenKeyboard currentKey={currentKey} />
        </div>
      </div>
    </div>
  );
}

/** The dictionary's Karen meanings, typed one after another with free navigation. */
export function DictionaryTypingScreen() {
  const [model, update] = useModel(initialDictionaryTypingState);
  const dictionary = useDictionary();
  useEffect(() => {
    if (dictionary.status === "ready") update((state) => wordsLoaded(state, dictionary.records));
    else if (dictionary.status === "failed") update(wordsFailed);
  }, [dictionary]);

  const composing = useComposing();
  useWindowEvent("keydown", (event) => {
    let consumed = false;
    update((state) => {
      const result = dictionaryKeyDown(state, keyValueOf(event), composing.current || event.isComposing);
      consumed = result.consumed;
      return result.state;
    });
    if (consumed) event.preventDefault();
  });

  const navigationActions = useMemo(
    () => ({
      goPrev: () => update(goPrev),
      goNext: () => update(goNext),
      goRandom: () => update((state) => goRandom(state, Math.random)),
      handleRestart: () => update(restartWord),
    }),
    [update],
  );
  const navigation: DictionaryNavigation = {
    canPrev: canGoPrev(model),
    canNext: canGoNext(model),
    wordIndex: model.wordIndex,
    totalWords: model.words.length,
    totalCompleted: model.completed,
    ...navigationActions,
  };

  const windowSize = useWindowSize();
  const compact = isDictionaryCompact(windowSize.height);
  const keyboardRule = dictionaryKeyboardRule(windowSize.height);
  const target = currentTarget(model);

  return (
    <div class="screen-page dict-screen animate-fade-in">
      <PageTopBar backHref={paths.learnMenu} backText="Back" title="Dictionary Typing">
        <DictionaryNavBox navigation={navigation} />
      </PageTopBar>
      <main class="page-body dict-body">
        {model.loading ? (
          <div class="dict-loading">Loading dictionary...</div>
        ) : (
          // The word card keeps its height; the keyboard area gives way down to its smallest
          // keyboard, and below that the body scrolls.
          <div class="dict-layout karen-font" style={{ "--keyboard-room-min": `${minimumRoomHeight(keyboardRule)}px` }}>
            <div class="dict-first-row">
              {currentWord(model) === undefined ? (
                <div class="dict-empty">No words found. Try a different search.</div>
              ) : (
                <DictionaryWordCard target={target} typing={model.typing} compact={compact} />
              )}
            </div>
            <DictionaryKeyboardArea currentKey={expectedUnit(model.typing, target)} rule={keyboardRule} />
          </div>
        )}
      </main>
    </div>
  );
}
