import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage } from "./support/browser";
import { screenPaths } from "./support/screenPaths";

afterAll(closeBrowser);

const KEY = "velmora-theme";

interface ThemeState {
  mark: string | null;
  colorScheme: string;
  stored: string | null;
  label: string | null;
}

function themeState(page: Page): Promise<ThemeState> {
  return page.evaluate((key) => ({
    mark: document.documentElement.getAttribute("data-theme"),
    colorScheme: document.documentElement.style.colorScheme,
    stored: localStorage.getItem(key),
    label: document.querySelector(".theme-toggle")?.getAttribute("aria-label") ?? null,
  }), KEY);
}

/** The state once the frame has settled on a theme and stored it. */
async function settledTheme(page: Page): Promise<ThemeState> {
  await page.waitForFunction(
    (key) => {
      const mark = document.documentElement.getAttribute("data-theme");
      return mark !== null && localStorage.getItem(key) === mark;
    },
    KEY,
  );
  return themeState(page);
}

function expected(theme: "light" | "dark"): ThemeState {
  const other = theme === "dark" ? "light" : "dark";
  return { mark: theme, colorScheme: theme, stored: theme, label: `Switch to ${other} mode` };
}

describe("theme at start", () => {
  it.each([
    { stored: undefined, system: "dark", theme: "dark" },
    { stored: undefined, system: "light", theme: "light" },
    { stored: "dark", system: "light", theme: "dark" },
    { stored: "light", system: "dark", theme: "light" },
    { stored: "Dark", system: "light", theme: "light" },
    { stored: "Dark", system: "dark", theme: "dark" },
    { stored: "", system: "dark", theme: "dark" },
  ] as const)("stored $stored with a $system system appearance comes up $theme", async ({ stored, system, theme }) => {
    const page = await openPage("/", {
      colorScheme: system,
      localStorage: stored === undefined ? {} : { [KEY]: stored },
    });
    // Give the frame time to settle, then check it kept the decided theme.
    await page.waitForTimeout(300);
    expect(await settledTheme(page)).toEqual(expected(theme));
    await page.close();
  });

  it("keeps a stored theme when the system appearance changes later", async () => {
    const page = await openPage("/", { colorScheme: "light" });
    expect(await settledTheme(page)).toEqual(expected("light"));
    await page.emulateMedia({ colorScheme: "dark" });
    await page.reload();
    await page.waitForTimeout(300);
    expect(await settledTheme(page)).toEqual(expected("light"));
    await page.close();
  });
});

describe("theme toggle", () => {
  it.each(["light", "dark"] as const)("two clicks starting from %s return to it, with the store holding it", async (first) => {
    const other = first === "dark" ? "light" : "dark";
    const page = await openPage("/", { localStorage: { [KEY]: first } });
    expect(await settledTheme(page)).toEqual(expected(first));
    const toggle = page.locator(".theme-toggle");
    await toggle.click();
    expect(await settledTheme(page)).toEqual(expected(other));
    await toggle.click();
    expect(await settledTheme(page)).toEqual(expected(first));
    await page.close();
  });

  it("shows a moon in the light theme and a sun in the dark theme", async () => {
    const page = await openPage("/");
    await settledTheme(page);
    const icon = () =>
      page.locator(".theme-toggle svg").evaluate((svg) => ({
        circles: [...svg.querySelectorAll("circle")].map((c) => c.getAttribute("r")),
        rays: svg.querySelectorAll("line").length,
      }));
    expect(await icon()).toEqual({ circles: [], rays: 0 });
    await page.locator(".theme-toggle").click();
    await settledTheme(page);
    expect(await icon()).toEqual({ circles: ["4"], rays: 8 });
    await page.close();
  });

  it("keeps the theme while screens change inside the page", async () => {
    const page = await openPage("/");
    await settledTheme(page);
    await page.locator(".theme-toggle").click();
    await page.locator(".menu-card", { hasText: "Typing Game" }).click();
    await page.waitForFunction(() => location.pathname === "/game/");
    expect(await themeState(page)).toEqual(expected("dark"));
    await page.close();
  });

  it("is a 44 px circle 16 px from the bottom-right corner", async () => {
    const page = await openPage("/", { width: 1280, height: 800 });
    const box = await page.locator(".theme-toggle").boundingBox();
    expect(box).toEqual({ x: 1280 - 16 - 44, y: 800 - 16 - 44, width: 44, height: 44 });
    expect(await page.locator(".theme-toggle").evaluate((b) => getComputedStyle(b).zIndex)).toBe("60");
    await page.close();
  });

  const themedPaths = [...screenPaths, "/404/"];

  it.each(["light", "dark"] as const)("stays above every screen in the %s theme", async (theme) => {
    const page = await openPage("/", { localStorage: { [KEY]: theme } });
    for (const path of themedPaths) {
      await page.goto(new URL(path, page.url()).href);
      await page.locator(".app-content > *").first().waitFor();
      await page.waitForTimeout(200);
      const onTop = await page.evaluate(() => {
        const toggle = document.querySelector(".theme-toggle")!;
        const r = toggle.getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return hit !== null && toggle.contains(hit);
      });
      expect(onTop, path).toBe(true);
    }
    await page.close();
  });
});

describe("theme tokens", () => {
  const tokens: Record<string, [string, string]> = {
    "--bg-overlay": ["rgba(248,250,252,0.58)", "rgba(2,6,23,0.7)"],
    "--text-primary": ["#1e293b", "#e2e8f0"],
    "--text-heading": ["#0f172a", "#f8fafc"],
    "--text-muted": ["#64748b", "#94a3b8"],
    "--text-soft": ["#475569", "#cbd5e1"],
    "--border-soft": ["#e2e8f0", "#334155"],
    "--border-medium": ["#cbd5e1", "#475569"],
    "--card-bg": ["#ffffff", "#0f172a"],
    "--card-bg-soft": ["#f8fafc", "#111827"],
    "--top-bar-bg": ["rgba(255,255,255,0.85)", "rgba(15,23,42,0.88)"],
    "--top-bar-border": ["rgba(226,232,240,0.7)", "rgba(51,65,85,0.72)"],
    "--scrollbar-thumb": ["#cbd5e1", "#475569"],
    "--scrollbar-thumb-hover": ["#94a3b8", "#64748b"],
  };

  it("switches every token at once", async () => {
    const page = await openPage("/");
    await settledTheme(page);
    // Colours compared as the browser resolves them, whatever notation the style sheet uses.
    const resolve = (entries: [string, string][]) =>
      page.evaluate((pairs) => {
        const probe = document.createElement("span");
        document.body.append(probe);
        const colour = (value: string) => {
          probe.style.color = value;
          return getComputedStyle(probe).color;
        };
        const result = Object.fromEntries(pairs.map(([name, value]) => [name, colour(value)]));
        probe.remove();
        return result;
      }, entries);
    const names = Object.keys(tokens);
    const inForce = () => resolve(names.map((n) => [n, `var(${n})`]));
    expect(await inForce()).toEqual(await resolve(names.map((n) => [n, tokens[n]![0]])));
    await page.locator(".theme-toggle").click();
    await settledTheme(page);
    expect(await inForce()).toEqual(await resolve(names.map((n) => [n, tokens[n]![1]])));
    await page.close();
  });
});

describe("dark-theme remapping", () => {
  // Class list of a probe element, the property read, and its value in the dark theme.
  const remapped: [string, "color" | "backgroundColor" | "borderTopColor", string][] = [
    ["text-surface-900", "color", "#f8fafc"],
    ["text-surface-800", "color", "#e2e8f0"],
    ["text-surface-700", "color", "#cbd5e1"],
    ["text-surface-600", "color", "#cbd5e1"],
    ["text-surface-500", "color", "#94a3b8"],
    ["text-surface-400", "color", "#94a3b8"],
    ["text-surface-300", "color", "#64748b"],
    ["bg-surface-50", "backgroundColor", "#0f172a"],
    ["bg-surface-100", "backgroundColor", "#111827"],
    ["border border-surface-200", "borderTopColor", "#334155"],
    ["border border-surface-300", "borderTopColor", "#475569"],
    ["bg-white border-surface-200", "backgroundColor", "#0f172a"],
    ["bg-white shadow-card", "backgroundColor", "#0f172a"],
    ["bg-white/50 border-surface-200", "backgroundColor", "rgba(15,23,42,0.72)"],
    ["race-start-wrap", "backgroundColor", "transparent"],
  ];
  const hovered: [string, "color" | "backgroundColor", string][] = [
    ["hover:bg-surface-50", "backgroundColor", "#111827"],
    ["hover:bg-surface-100", "backgroundColor", "#1e293b"],
    ["hover:text-surface-700", "color", "#f1f5f9"],
  ];
  // Coloured classes outside the table keep their light value.
  const kept = ["bg-amber-400", "bg-brand-500", "text-brand-600", "bg-white", "text-accent-red", "border-cyan-200"];

  async function addProbes(page: Page, classes: string[]): Promise<void> {
    await page.evaluate((list) => {
      const box = document.createElement("div");
      box.id = "e2e-probes";
      // A fixed inherited colour, so a text class the style sheet lacks reads the same in both themes.
      box.style.cssText = "position:fixed;left:0;top:0;z-index:100;display:flex;flex-wrap:wrap;color:rgb(1,2,3)";
      list.forEach((cls, i) => {
        const probe = document.createElement("div");
        probe.className = cls;
        probe.id = `e2e-probe-${i}`;
        probe.style.cssText = "width:12px;height:12px";
        box.append(probe);
      });
      document.body.append(box);
    }, classes);
  }

  function computed(page: Page, index: number, property: string): Promise<string> {
    return page.evaluate(
      ([i, prop]) => getComputedStyle(document.getElementById(`e2e-probe-${i}`)!)[prop as "color"],
      [index, property] as const,
    );
  }

  function resolved(page: Page, value: string): Promise<string> {
    return page.evaluate((v) => {
      const probe = document.createElement("span");
      probe.style.backgroundColor = v;
      document.body.append(probe);
      const result = getComputedStyle(probe).backgroundColor;
      probe.remove();
      return result;
    }, value);
  }

  it("changes the surface classes of the table and keeps every other colour class", async () => {
    const page = await openPage("/", { localStorage: { [KEY]: "light" } });
    await settledTheme(page);
    const classes = [...remapped.map(([c]) => c), ...hovered.map(([c]) => c), ...kept];
    await addProbes(page, classes);
    const keptIndex = remapped.length + hovered.length;
    const readKept = () => Promise.all(kept.map((_, i) => Promise.all(
      (["color", "backgroundColor", "borderTopColor"] as const).map((p) => computed(page, keptIndex + i, p)),
    )));
    const keptLight = await readKept();

    await page.locator(".theme-toggle").click();
    expect((await settledTheme(page)).mark).toBe("dark");
    for (const [i, [cls, property, value]] of remapped.entries()) {
      expect(await computed(page, i, property), cls).toBe(await resolved(page, value));
    }
    for (const [j, [cls, property, value]] of hovered.entries()) {
      const i = remapped.length + j;
      await page.locator(`#e2e-probe-${i}`).hover();
      expect(await computed(page, i, property), cls).toBe(await resolved(page, value));
    }
    expect(await readKept()).toEqual(keptLight);
    await page.close();
  });
});

describe("not-found screen in the dark theme", () => {
  it.each([
    { system: "light", background: "rgb(255, 255, 255)", text: "rgb(0, 0, 0)" },
    { system: "dark", background: "rgb(0, 0, 0)", text: "rgb(255, 255, 255)" },
  ] as const)("keeps its plain look with a $system system appearance", async ({ system, background, text }) => {
    const page = await openPage("/404/", { colorScheme: system, localStorage: { [KEY]: "dark" } });
    expect((await settledTheme(page)).mark).toBe("dark");
    const look = await page.evaluate(() => {
      const view = document.querySelector(".not-found-page")!;
      const s = getComputedStyle(view);
      // The view covers the window, the background picture included.
      const corner = document.elementFromPoint(2, 2);
      return { background: s.backgroundColor, text: getComputedStyle(document.querySelector("h1")!).color, covers: corner === view };
    });
    expect(look).toEqual({ background, text, covers: true });
    await page.close();
  });
});
