// The Normal typing game driven from the window's keys. The word list is withheld so the game
// draws from its built-in texts, and Math.random is replaced by a fixed sequence so the draw is known.
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { builtInExercises } from "../../src/games/normal/builtInExercises";
import { keyStrokesFor, type KeyStroke } from "../support/keyStrokes";
import { closeBrowser, openPage } from "./support/browser";

afterAll(closeBrowser);

const TEXT_4 = builtInExercises[3]!;
const TEXT_1 = builtInExercises[0]!;

/** Opens the game with the built-in pool and Math.random returning `draws` in turn. */
async function openGame(draws: readonly number[], options: Parameters<typeof openPage>[1] = {}): Promise<Page> {
  const page = await openPage("/", options);
  await page.route("**/englishtopwo.json", (route) => route.fulfill({ status: 404, body: "" }));
  await page.addInitScript((sequence: readonly number[]) => {
    let i = 0;
    Math.random = () => sequence[i++ % sequence.length]!;
  }, draws);
  await page.goto(new URL("/game/normal/", page.url()).href);
  return page;
}

/**
 * Types the strokes: US keys through the keyboard, and characters no key types as key-downs of the
 * window already holding the character, the way an operating-system input method delivers them.
 */
async function type(page: Page, strokes: readonly KeyStroke[]): Promise<void> {
  for (const { key, onKeyboard } of strokes) {
    if (onKeyboard) {
      await page.keyboard.press(key === " " ? "Space" : key);
    } else {
      await page.evaluate((value) => {
        window.dispatchEvent(new KeyboardEvent("keydown", { key: value, bubbles: true, cancelable: true }));
      }, key);
    }
  }
}

const chip = (page: Page, label: string) =>
  page.locator(".normal-game-chip", { hasText: label }).locator(".normal-game-chip-value");
const target = (page: Page) => page.locator(".normal-game-target");

describe("Normal typing game", () => {
  it("opens idle", async () => {
    const page = await openGame([0]);
    expect(await chip(page, "Time").textContent()).toBe("60s");
    expect(await chip(page, "Score").textContent()).toBe("0");
    expect(await chip(page, "Completed").textContent()).toBe("0");
    expect(await page.textContent(".normal-game-action")).toContain("Start Game");
    expect(await page.textContent(".normal-game-status")).toBe("Press Start Game to begin a 60-second challenge.");
    expect(await page.textContent(".normal-game-placeholder")).toContain("Ready to test your speed? Hit Start Game!");
    await page.close();
  });

  it("scores a whole text typed from the window's keys and shows the next one", async () => {
    // 0.7 draws text 4 of 5; the next draw, 0.1, gives text 1, and the one after, 0.7 again, text 4.
    const page = await openGame([0.7, 0.1]);
    await page.getByRole("button", { name: "Start Game" }).click();
    expect(await target(page).textContent()).toBe(TEXT_4);
    // Enter is a key name the panel leaves alone; it must not press the game button and restart.
    await page.keyboard.press("Enter");
    expect(await target(page).textContent()).toBe(TEXT_4);

    await type(page, keyStrokesFor(TEXT_4));

    await expect.poll(() => chip(page, "Score").textContent()).toBe("10");
    expect(await chip(page, "Completed").textContent()).toBe("1");
    expect(await target(page).textContent()).toBe(TEXT_1);
    expect(await page.inputValue(".normal-game-textbox")).toBe("");
    expect(await page.locator(".normal-game-toast").allTextContents()).toEqual(["Great job! Exercise completed."]);
    expect(await page.textContent(".normal-game-action")).toContain("Running...");

    // A second completion replaces the notice instead of stacking a copy; its close button takes it away.
    await type(page, keyStrokesFor(TEXT_1));
    await expect.poll(() => chip(page, "Score").textContent()).toBe("20");
    expect(await chip(page, "Completed").textContent()).toBe("2");
    expect(await target(page).textContent()).toBe(TEXT_4);
    expect(await page.locator(".normal-game-toast").allTextContents()).toEqual(["Great job! Exercise completed."]);
    await page.getByRole("button", { name: "Close" }).click();
    expect(await page.locator(".normal-game-toast").count()).toBe(0);
    await page.close();
  });

  it("marks a wrong key, and takes text-box input through the keyboard table", async () => {
    const page = await openGame([0]);
    await page.getByRole("button", { name: "Start Game" }).click();
    await page.keyboard.press("u"); // "က", the first character of text 1
    await page.keyboard.press("x");
    const box = page.locator(".normal-game-textbox");
    expect(await box.getAttribute("aria-invalid")).toBe("true");
    expect(await page.textContent(".normal-game-help")).toBe("Wrong key - try again");
    expect(await page.textContent("[data-figure=errors]")).toBe("1 errors");

    // "~" types two code points, so the panel leaves it to the focused text box.
    await box.focus();
    await page.keyboard.press("~");
    expect(await box.inputValue()).toBe("\u1000\u103D\u1037");
    expect(await page.textContent("[data-figure=errors]")).toBe("1 errors");

    await page.getByRole("button", { name: "Clear" }).click();
    expect(await box.inputValue()).toBe("");
    expect(await box.getAttribute("aria-invalid")).toBeNull();
    expect(await page.textContent("[data-figure=errors]")).toBe("0 errors");
    await page.close();
  });

  it("ends after 60 seconds and keeps the results until Play Again", async () => {
    const page = await openPage("/");
    await page.clock.install();
    await page.goto(new URL("/game/normal/", page.url()).href);
    await page.getByRole("button", { name: "Start Game" }).click();
    await page.clock.runFor(50_000);
    expect(await chip(page, "Time").textContent()).toBe("10s");
    expect(await chip(page, "Time").getAttribute("class")).toContain("text-accent-red");

    await page.clock.runFor(10_000);
    expect(await chip(page, "Time").textContent()).toBe("0s");
    expect(await chip(page, "Time").getAttribute("class")).not.toContain("text-accent-red");
    expect(await page.textContent(".normal-game-status")).toBe("Round finished! Check your results above.");
    expect(await page.textContent(".normal-game-placeholder")).toContain(
      "Great session! Start a new game to practice more.",
    );
    await page.getByRole("button", { name: "Play Again" }).click();
    expect(await chip(page, "Time").textContent()).toBe("60s");
    expect(await page.isVisible(".normal-game-panel")).toBe(true);
    await page.close();
  });
});
