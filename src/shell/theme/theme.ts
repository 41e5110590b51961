// The colour theme: which one applies at start, how it is marked on the
// document root and how it is kept between runs. Storage, the system
// preference and the root are passed in so the rules run without a browser.

export type Theme = "light" | "dark";

export const THEME_STORAGE_KEY = "velmora-theme";

export interface ThemeStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

/** The document root as far as the theme touches it. */
export interface ThemeRoot {
  setAttribute(name: string, value: string): void;
  style: { colorScheme: string };
}

/** A stored value counts only when it is exactly "light" or "dark". */
export function parseTheme(value: string | null | undefined): Theme | undefined {
  return value === "light" || value === "dark" ? value : undefined;
}

/**
 * The theme to use at start: the stored one when valid, else the system's
 * preference. Storage that cannot be read counts as holding nothing.
 */
export function initialTheme(storage: ThemeStorage | undefined, prefersDark: () => boolean): Theme {
  let stored: string | null = null;
  try {
    stored = storage?.getItem(THEME_STORAGE_KEY) ?? null;
  } catch {
    stored = null;
  }
  return parseTheme(stored) ?? (prefersDark() ? "dark" : "light");
}

export function otherTheme(theme: Theme): Theme {
  return theme === "dark" ? "light" : "dark";
}

/** The toggle's accessible label names the theme a click switches to. */
export function toggleLabel(theme: Theme): string {
  return `Switch to ${otherTheme(theme)} mode`;
}

/**
 * Marks the root with the theme (the style sheet keys on `data-theme`, and
 * `color-scheme` makes native controls follow), then stores it. A store that
 * refuses the write leaves the theme in force for this run only.
 */
export function applyTheme(theme: Theme, root: ThemeRoot, storage: ThemeStorage | undefined): void {
  root.setAttribute("data-theme", theme);
  root.style.colorScheme = theme;
  try {
    storage?.setItem(THEME_STORAGE_KEY, theme);
  } catch {
    // Nothing else to do: the theme still applies until the window closes.
  }
}
