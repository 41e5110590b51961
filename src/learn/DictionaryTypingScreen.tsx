import { useEffect, useMemo, useRef, useState } from "preact/hooks";
import { PageTopBar, paths, useComposing, useElementSize, useModel, useWindowEvent, useWindowSize } from "../shell/index";
import { KEYBOARD_HEIGHT, KEYBOARD_WIDTH, expectedUnit } from "../typing/index";
import { OnScreenKeyboard, useDictionary } from "../typing/views";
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
import { dictionaryKeyboardBox, dictionaryKeyboardScale, isDictionaryCompact } from "./keyboardScale";
import "./learn.css";

/** The keyboard fitted into the area below the word card. */
function DictionaryKeyboardArea({ currentKey, windowHeight }: { currentKey: string | undefined; windowHeight: number }) {
  const areaRef = useRef<HTMLDivElement>(null);
  const area = useElementSize(areaRef);
  const [scale, setScale] = useState(1);
  useEffect(() => {
    setScale((current) =>
      dictionaryKeyboardScale({ current, areaWidth: area.width, areaHeight: area.height, windowHeight }),
    );
  }, [area.width, area.height, windowHeight]);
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
      const result = dictionaryKeyDown(state, event.key, composing.current || event.isComposing);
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
          <div class="dict-layout karen-font">
            <div class="dict-first-row">
              {currentWord(model) === undefined ? (
                <div class="dict-empty">No words found. Try a different search.</div>
              ) : (
                <DictionaryWordCard target={target} typing={model.typing} compact={compact} />
              )}
            </div>
            <DictionaryKeyboardArea currentKey={expectedUnit(model.typing, target)} windowHeight={windowSize.height} />
          </div>
        )}
      </main>
    </div>
  );
}
