import { describe, expect, it } from "vitest";
import { applyTheme, initialTheme, otherTheme, toggleLabel, THEME_STORAGE_KEY, type ThemeStorage } from "./theme";

function memoryStorage(initial?: string): ThemeStorage & { values: Map<string, string> } {
  const values = new Map<string, string>();
  if (initial !== undefined) values.set(THEME_STORAGE_KEY, initial);
  return {
    values,
    getItem: (key) => values.get(key) ?? null,
    setItem: (key, value) => void values.set(key, value),
  };
}

const failingStorage: ThemeStorage = {
  getItem: () => {
    throw new Error("storage disabled");
  },
  setItem: () => {
    throw new Error("storage disabled");
  },
};

describe("initialTheme", () => {
  it.each([
    { stored: undefined, prefersDark: false, expected: "light" },
    { stored: undefined, prefersDark: true, expected: "dark" },
    { stored: "dark", prefersDark: false, expected: "dark" },
    { stored: "light", prefersDark: true, expected: "light" },
    { stored: "Dark", prefersDark: false, expected: "light" },
    { stored: "Dark", prefersDark: true, expected: "dark" },
    { stored: "", prefersDark: true, expected: "dark" },
    { stored: " dark", prefersDark: false, expected: "light" },
    { stored: "null", prefersDark: false, expected: "light" },
  ])("stored $stored with dark preference $prefersDark gives $expected", ({ stored, prefersDark, expected }) => {
    expect(initialTheme(memoryStorage(stored), () => prefersDark)).toBe(expected);
  });

  it("consults the system preference only when nothing valid is stored", () => {
    let asked = 0;
    const prefersDark = () => {
      asked += 1;
      return true;
    };
    initialTheme(memoryStorage("light"), prefersDark);
    expect(asked).toBe(0);
    initialTheme(memoryStorage("blue"), prefersDark);
    expect(asked).toBe(1);
  });

  it("falls back to the system preference when storage is missing or unreadable", () => {
    expect(initialTheme(undefined, () => true)).toBe("dark");
    expect(initialTheme(failingStorage, () => true)).toBe("dark");
  });
});

describe("applyTheme", () => {
  function recordingRoot(log: string[]) {
    const style = {
      set colorScheme(value: string) {
        log.push(`color-scheme=${value}`);
      },
      get colorScheme() {
        return "";
      },
    };
    return { setAttribute: (name: string, value: string) => void log.push(`${name}=${value}`), style };
  }

  it("marks the root, then its colour scheme, then stores the theme", () => {
    const log: string[] = [];
    const storage = memoryStorage();
    const logged: ThemeStorage = {
      getItem: storage.getItem,
      setItem: (key, value) => {
        log.push(`store ${key}=${value}`);
        storage.setItem(key, value);
      },
    };
    applyTheme("dark", recordingRoot(log), logged);
    expect(log).toEqual(["data-theme=dark", "color-scheme=dark", "store velmora-theme=dark"]);
  });

  it("still marks the root when the store refuses the write", () => {
    const log: string[] = [];
    expect(() => applyTheme("light", recordingRoot(log), failingStorage)).not.toThrow();
    expect(log).toEqual(["data-theme=light", "color-scheme=light"]);
  });

  it("leaves a stored dark theme in storage across the start sequence", () => {
    // Start: read first, then the initial light is applied, then the decided theme.
    const storage = memoryStorage("dark");
    const decided = initialTheme(storage, () => false);
    const root = { setAttribute: () => undefined, style: { colorScheme: "" } };
    applyTheme("light", root, storage);
    applyTheme(decided, root, storage);
    expect(storage.values.get(THEME_STORAGE_KEY)).toBe("dark");
    expect(root.style.colorScheme).toBe("dark");
  });
});

describe("toggle", () => {
  it.each([
    { theme: "light", other: "dark", label: "Switch to dark mode" },
    { theme: "dark", other: "light", label: "Switch to light mode" },
  ] as const)("$theme flips to $other and is labelled $label", ({ theme, other, label }) => {
    expect(otherTheme(theme)).toBe(other);
    expect(otherTheme(otherTheme(theme))).toBe(theme);
    expect(toggleLabel(theme)).toBe(label);
  });
});
