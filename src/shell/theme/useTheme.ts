import { useLayoutEffect, useState } from "preact/hooks";
import { applyTheme, initialTheme, otherTheme, type Theme, type ThemeStorage } from "./theme";

function browserStorage(): ThemeStorage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

function systemPrefersDark(): boolean {
  return window.matchMedia?.("(prefers-color-scheme: dark)").matches ?? false;
}

/**
 * The frame's theme. The first render is light with no mark on the root; then,
 * in this order, the stored theme (or the system preference) is read, the
 * initial light is applied and the decided theme is applied, so the value
 * read is the one left in storage. All of it happens before the first paint,
 * so a stored dark theme never flashes light.
 */
export function useTheme(): { theme: Theme; toggle: () => void } {
  const [theme, setTheme] = useState<Theme>("light");
  useLayoutEffect(() => {
    setTheme(initialTheme(browserStorage(), systemPrefersDark));
  }, []);
  useLayoutEffect(() => {
    applyTheme(theme, document.documentElement, browserStorage());
  }, [theme]);
  return { theme, toggle: () => setTheme(otherTheme) };
}
