// The typing core's views: the drawn keyboard and the hook that reads the word list for a screen.
export { OnScreenKeyboard, type OnScreenKeyboardProps } from "./OnScreenKeyboard";
export { useDictionary, startDictionaryRead, type DictionaryState } from "./useDictionary";
export { useKeyboardScale, type KeyboardScale } from "./useKeyboardScale";
