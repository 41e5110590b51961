// The Karen typing core shared by every typing screen.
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
export { OnScreenKeyboard, type OnScreenKeyboardProps } from "./OnScreenKeyboard";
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
  type DictionaryFetch,
} from "./dictionary";
export { useDictionary, startDictionaryRead, type DictionaryState } from "./useDictionary";
