// The fruit game driven by the page clock: the word list is withheld so fruits come from the
// built-in pools, and Math.random always returns 0.5, so every fruit is "ပ" (typed by "y"),
// launched straight up from the middle of the arena, one every 1400 ms at Easy and Normal.
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage } from "./support/browser";

afterAll(closeBrowser);

const FRUIT = "\u1015";

/** Opens the game with the clock installed and paused, so time moves only when a test says so. */
async function openGame(): Promise<Page> {
  const page = await openPage("/");
  await page.route("**/englishtopwo.json", (route) => route.fulfill({ status: 404, body: "" }));
  await page.addInitScript(() => {
    Math.random = () => 0.5;
  });
  await page.clock.install();
  await page.goto(new URL("/game/fruit-ninja/", page.url()).href);
  await page.waitForSelector(".fn-menu");
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
  return page;
}

const stat = (page: Page, label: string) =>
  page.locator(".fn-stats .stat-card", { hasText: label }).locator(".stat-value").textContent();
const resultStat = (page: Page, label: string) =>
  page.locator(".fn-result .stat-card", { hasText: label }).locator(".stat-value").textContent();

describe("Fruit Ninja game", () => {
  it("slices a fruit by its key, shows each key in Typed for 300 ms, and ends after five misses", async () => {
    const page = await openGame();
    await page.getByRole("button", { name: "Start Game" }).click();
    await page.clock.runFor(50);
    expect(await page.locator(".fn-word").allTextContents()).toEqual([FRUIT]);
    expect(await page.locator(".fn-word").getAttribute("class")).toBe("fn-word fn-word-active");

    // It rises from the bottom of the arena, centred on its middle (it has no sideways drift).
    const centre = async () => {
      const [arena, word] = await Promise.all([page.locator(".fn-arena").boundingBox(), page.locator(".fn-word").boundingBox()]);
      return { dx: word!.x + word!.width / 2 - (arena!.x + arena!.width / 2), y: word!.y + word!.height / 2 - arena!.y, height: arena!.height };
    };
    const low = await centre();
    expect(low.y).toBeGreaterThan(low.height - 40);
    await page.clock.runFor(400);
    const high = await centre();
    expect(Math.abs(high.dx)).toBeLessThan(1);
    expect(high.y).toBeLessThan(low.y - 100);

    await page.keyboard.press("y");
    expect(await page.locator(".fn-word").count()).toBe(0);
    expect(await page.locator(".fn-slash").textContent()).toBe(FRUIT);
    expect(await page.locator(".fn-slash .fn-particle").count()).toBe(6);
    expect(await stat(page, "Score")).toBe("10");
    expect(await stat(page, "Combo")).toBe("1x");
    expect(await stat(page, "Typed")).toBe(FRUIT);

    // Enter slices nothing and shows its name for 300 ms; Escape is no key of the game.
    await page.clock.runFor(100);
    await page.keyboard.press("Enter");
    await page.keyboard.press("Escape");
    expect(await stat(page, "Typed")).toBe("Enter");
    await page.clock.runFor(299);
    expect(await stat(page, "Typed")).toBe("Enter");
    await page.clock.runFor(1);
    expect(await stat(page, "Typed")).toBe("-");
    expect(await stat(page, "Combo")).toBe("1x");
    // The slash is taken away 600 ms after the slice.
    await page.clock.runFor(200);
    expect(await page.locator(".fn-slash").count()).toBe(0);

    // Every later fruit falls out of the arena; the fifth miss ends the game.
    await page.clock.runFor(3_400);
    expect(await page.locator(".fn-heart-lost").count()).toBe(1);
    expect(await stat(page, "Combo")).toBe("0x");
    await page.clock.runFor(10_000);
    expect(await page.textContent(".race-result-title")).toBe("Game Over!");
    expect(await resultStat(page, "Score")).toBe("10");
    expect(await resultStat(page, "Max Combo")).toBe("1x");
    expect(await resultStat(page, "Sliced")).toBe("1");
    expect(await resultStat(page, "Missed")).toBe("5");

    await page.getByRole("button", { name: "Play Again" }).click();
    expect(await stat(page, "Time")).toBe("60s");
    expect(await stat(page, "Score")).toBe("0");
    expect(await page.locator(".fn-heart-lost").count()).toBe(0);
    await page.clock.runFor(15_000);
    await page.getByRole("button", { name: "Settings" }).click();
    expect(await page.getByRole("button", { name: "Easy" }).getAttribute("aria-pressed")).toBe("true");
    expect(await page.getByRole("button", { name: "Start Game" }).isVisible()).toBe(true);
    await page.close();
  });

  it("leaves no frame callback, timer or key listener running when left mid-game", async () => {
    const page = await openGame();
    await page.evaluate(() => {
      const state = { frames: 0, pending: new Set<unknown>() };
      Object.assign(window, { e2eTimers: state });
      const { requestAnimationFrame: raf, setTimeout: st, clearTimeout: ct, setInterval: si, clearInterval: ci } = window;
      window.requestAnimationFrame = (callback) => {
        state.frames += 1;
        return raf(callback);
      };
      window.setTimeout = ((callback: () => void, ms?: number) => {
        const id = st(() => {
          state.pending.delete(id);
          callback();
        }, ms);
        state.pending.add(id);
        return id;
      }) as typeof window.setTimeout;
      window.clearTimeout = (id) => {
        if (id !== undefined) state.pending.delete(id);
        ct(id);
      };
      window.setInterval = ((callback: () => void, ms?: number) => {
        const id = si(callback, ms);
        state.pending.add(id);
        return id;
      }) as typeof window.setInterval;
      window.clearInterval = (id) => {
        if (id !== undefined) state.pending.delete(id);
        ci(id);
      };
    });
    const timers = () =>
      page.evaluate(() => {
        const { frames, pending } = (window as unknown as { e2eTimers: { frames: number; pending: Set<unknown> } }).e2eTimers;
        return { frames, pending: pending.size };
      });

    await page.getByRole("button", { name: "Start Game" }).click();
    await page.clock.runFor(500);
    await page.keyboard.press("y"); // a slash and the Typed display, both with pending timers
    await page.keyboard.press("x");
    const playing = await timers();
    expect(playing.frames).toBeGreaterThan(20);
    expect(playing.pending).toBeGreaterThan(0);
    await page.getByRole("link", { name: "Games" }).click();
    await page.waitForFunction(() => window.location.pathname === "/game/");
    await page.clock.runFor(1_000);
    // A key would arm the Typed timer if the game still listened.
    await page.keyboard.press("y");
    const settled = await timers();
    expect(settled.pending).toBe(0);
    await page.clock.runFor(5_000);
    expect(await timers()).toEqual(settled);
    await page.close();
  });
});
