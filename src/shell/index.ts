// What the screens use from the frame: in-page links, the top bar, the screen
// registration type and the hooks that tie timers and listeners to a screen's
// lifetime (they stop when the screen is left).
export type { ScreenRoute } from "./routing/ScreenRoute";
export { Link } from "./routing/Link";
export type { LinkProps } from "./routing/Link";
export { PageTopBar } from "./layout/PageTopBar";
export { BackButton } from "./layout/BackButton";
export { ChevronLeftIcon, LineIcon } from "./icons";
export type { LineIconProps } from "./icons";
export type { PageTopBarProps } from "./layout/PageTopBar";
export { useWindowEvent } from "./hooks/useWindowEvent";
export { useInterval } from "./hooks/useInterval";
export { useTimeout } from "./hooks/useTimeout";
export { useWindowSize } from "./hooks/useWindowSize";
export type { Size } from "./hooks/useWindowSize";
export { useElementSize } from "./hooks/useElementSize";
export { useLatest } from "./hooks/useLatest";
export { useModel } from "./hooks/useModel";
export { useComposing } from "./hooks/useComposing";
export { paths, screenPaths, type ScreenPath } from "./routing/screenPaths";
