// The Bird Typing game driven from the window's keys. The word list is withheld so the game draws
// from its 13 built-in easy texts, Math.random is a fixed sequence so every bird is known, and the
// page clock, paused, drives the display frames, the one-second clock and the feedback timer.
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage } from "./support/browser";

afterAll(closeBrowser);

/** Text draw 0 gives "က" (the u key); the rest only place the bird. */
const DRAWS = [0, 0.5, 0.5, 0.5];

async function openGame(width = 800, height = 600): Promise<Page> {
  const page = await openPage("/", { width, height });
  await page.route("**/englishtopwo.json", (route) => route.fulfill({ status: 404, body: "" }));
  await page.addInitScript((sequence: readonly number[]) => {
    let i = 0;
    Math.random = () => sequence[i++ % sequence.length]!;
  }, DRAWS);
  const start = new Date("2025-01-01T00:00:00Z");
  await page.clock.install({ time: start });
  await page.goto(new URL("/game/bird/", page.url()).href);
  await page.clock.pauseAt(new Date(start.getTime() + 60_000));
  return page;
}

const capLook = (page: Page, key: string) => page.locator(`.kp-key[data-key="${key}"]`).getAttribute("class");
const capLabel = (page: Page, key: string) => page.locator(`.kp-key[data-key="${key}"] .kp-label`).textContent();
const resultValue = (page: Page, label: string) =>
  page.locator(".bird-result-box", { hasText: label }).locator(".bird-result-value").textContent();
const chip = (page: Page, label: string) =>
  page.locator(".gss-chip", { hasText: label }).locator(".gss-chip-value").textContent();

describe("Bird typing game", () => {
  it("shoots a bird by its key, counts a stray Space, and ends in the results", async () => {
    const page = await openGame();
    expect(await page.textContent(".bird-data-line")).toBe("Data source: public/englishtopwo.json \u2022 Ready tokens: 13");
    await page.getByRole("button", { name: "Start Bird Typing" }).click();
    await page.clock.runFor(100);

    expect(await page.locator(".bird-text").allTextContents()).toEqual(["\u1000"]);
    expect(await capLook(page, "u")).toContain("kp-look-hint");

    await page.keyboard.press("u");
    expect(await page.locator(".bird-text").count()).toBe(0);
    expect(await capLook(page, "u")).toContain("kp-look-hit");
    await page.clock.runFor(300);
    expect(await capLook(page, "u")).toContain("kp-look-normal");

    await page.keyboard.press("Space");

    // A held Shift shows the shifted outputs until it is let go.
    await page.keyboard.down("Shift");
    expect(await capLabel(page, "u")).toBe("\u106A\u1037");
    await page.keyboard.up("Shift");
    expect(await capLabel(page, "u")).toBe("\u1000");

    // A click latches Shift; Space on the focused cap lets go of it once and still reaches the game.
    await page.getByRole("button", { name: "Shift" }).first().click();
    expect(await capLabel(page, "u")).toBe("\u106A\u1037");
    await page.keyboard.press("Space");
    expect(await capLabel(page, "u")).toBe("\u1000");
    // Enter toggles it too, and is no press for the game.
    await page.keyboard.press("Enter");
    expect(await capLabel(page, "u")).toBe("\u106A\u1037");

    await page.clock.runFor(60_000);
    expect(await page.textContent(".bird-results-title")).toBe("Game Over!");
    expect(await resultValue(page, "Score")).toBe("10");
    expect(await resultValue(page, "Best Combo")).toBe("1x");
    expect(await resultValue(page, "Missed Birds")).toBe("5");
    expect(await resultValue(page, "Mistakes")).toBe("2");

    await page.getByRole("button", { name: "Play Again" }).click();
    await page.clock.runFor(100);
    expect(await page.locator(".bird-text").allTextContents()).toEqual(["\u1000"]);
    await page.close();
    // A whole game's display frames take a while on a busy machine.
  }, 180_000);

  it("shows the status strip only in windows at least 1280 px wide", async () => {
    const page = await openGame(1280, 800);
    const strip = page.getByTestId("game-status-strip");
    expect(await strip.isVisible()).toBe(true);
    expect(await chip(page, "Time")).toBe("60s");
    expect(await chip(page, "Next")).toBe("-");

    await page.getByRole("button", { name: "Start Bird Typing" }).click();
    await page.clock.runFor(100);
    await page.keyboard.press("x");
    await expect.poll(() => chip(page, "Typed")).toBe("\u1011");
    expect(await chip(page, "Next")).toBe("\u1000");
    expect(await page.locator(".gss-chip", { hasText: "Typed" }).getAttribute("class")).toContain("gss-typed-miss");
    expect(await capLook(page, "x")).toContain("kp-look-miss");

    await page.setViewportSize({ width: 1279, height: 800 });
    expect(await strip.isVisible()).toBe(false);
    expect(await page.locator(".bird-text").allTextContents()).toEqual(["\u1000"]);
    await page.close();
  });
});
