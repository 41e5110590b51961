// The Karen typing core shared by every typing screen: pure rules and data, no views, so the
// command-line tools can use it too. The drawn keyboard and the dictionary hook: ./views.
export { codePointCount, roundHalfUp } from "./counting";
export { keyboardLayout, type KeyboardRow, type Hand } from "./keyboardLayout";
export {
  keyMap,
  mapKey,
  findKeyboardRow,
  reverseLayout,
  leftHandKeys,
  type ReverseLayoutEntry,
} from "./layoutViews";
export {
  splitGraphemes,
  countGraphemes,
  removeLastGrapheme,
  transliterate,
  createGraphemeHelpers,
  platformSegmenter,
  type Grapheme,
  type GraphemeSegmenter,
  type GraphemeSegments,
  type GraphemeHelpers,
} from "./graphemes";
export {
  nextExpectedUnit,
  expectedUnitSource,
  applyCompositeInput,
  type CompositeInputResult,
} from "./expectedUnit";
export {
  KEYBOARD_WIDTH,
  KEYBOARD_HEIGHT,
  drawnKeyboardRows,
  type DrawnCap,
  type CharacterCap,
  type SpecialCap,
  type SpecialKeyId,
} from "./keyboardGeometry";
export { keyboardLighting, type KeyboardLighting, type KeyboardLightingInput } from "./keyboardLighting";
export {
  readDictionary,
  trimmedMeaning,
  usableRecords,
  distinctMeanings,
  keyOutputsPresent,
  poolOrBuiltIn,
  DICTIONARY_PATH,
  type DictionaryEntry,
  type DictionaryRead,
  type DictionaryFailure,
  type DictionaryFetch,
} from "./dictionary";
export {
  freshWordTyping,
  pressKey,
  continuesTarget,
  expectedUnit,
  progressPercent,
  type WordTypingState,
  type KeyPressResult,
} from "./wordTyping";
export { keyValueOf, isModifierKey, type KeyEventLike } from "./keyEvents";
export { consonantSeries, countingOneToTen, vowelDrill, syllableDrill, greetings } from "./karenTexts";
export { readDictionaryOnce, memoOnRecords } from "./sharedDictionary";
export {
  fitKeyboardScale,
  minimumRoomHeight,
  MIN_SCALE_STEP,
  type KeyboardFitRule,
  type RoomSize,
} from "./keyboardFit";
