// The Dictionary typing game in Chromium, over a small word list of the shipped records served in
// place of the real one, with Math.random replaced by a fixed sequence so the words are known and
// the page clock driven by the test.
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage, type OpenPageOptions } from "./support/browser";

afterAll(closeBrowser);

const ABLE = { word: "able", verb: "a", meaning: "ၥ့ၪ", const: "", source: "" }; // keys o h W
const TWO = { word: "two", verb: "num", meaning: "ခံ", const: "", source: "" }; // keys c H
const ONE = { word: "one", verb: "num", meaning: "တၢ", const: "", source: "" };
const ABACK = { word: "aback", verb: "adv", meaning: "လၧခဲၫ့", const: "", source: "" };
const A_ONE = { word: "a,one", verb: "art", meaning: "လၧၫ့ ကဒုၩ ၦလဂၩဂၩ", const: "", source: "" };
/** Easy: able, two, one; Medium adds aback; Hard adds a,one. The blank meaning is never used. */
const FIXTURE = [ABLE, TWO, ONE, ABACK, A_ONE, { word: "blank", meaning: "  " }];

interface GameOptions extends OpenPageOptions {
  /** The word list's records, or "fail" for a read that fails. */
  records?: readonly unknown[] | "fail";
  /** What Math.random returns, in turn, repeating. */
  draws?: readonly number[];
  /** Hold the word list back until the returned release is called. */
  holdDictionary?: boolean;
}

/**
 * Opens the game with the page clock under the test's control. The default draws, 0 and 0.4,
 * give the first and the second word of a pool of three in turn: able, two, able, ...
 */
async function openGame(options: GameOptions = {}): Promise<{ page: Page; release: () => void }> {
  const { records = FIXTURE, draws = [0, 0.4], holdDictionary = false } = options;
  const page = await openPage("/", options);
  let release = () => {};
  const held = holdDictionary ? new Promise<void>((resolve) => (release = resolve)) : Promise.resolve();
  await page.route("**/englishtopwo.json", async (route) => {
    await held;
    if (records === "fail") await route.fulfill({ status: 404, body: "" });
    else await route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(records) });
  });
  await page.addInitScript((sequence: readonly number[]) => {
    let i = 0;
    Math.random = () => sequence[i++ % sequence.length]!;
  }, draws);
  await page.clock.install();
  await page.goto(new URL("/game/dictionary/", page.url()).href, { waitUntil: "domcontentloaded" });
  return { page, release };
}

const hud = (page: Page, label: string) => page.locator(".race-hud-stat", { hasText: label }).locator(".race-hud-value");
const stat = (page: Page, label: string) => page.locator(".stat-card", { hasText: label }).locator(".stat-value");
const targetText = (page: Page) => page.$$eval(".dict-game-char", (chars) => chars.map((c) => c.textContent).join(""));
const cardClass = (page: Page) => page.getAttribute(".dict-game-card", "class");

/**
 * Stops the page clock a little ahead (so the time named is still ahead on a slow machine when
 * the call arrives): from then on only runFor moves it, so timers fire exactly when the test says.
 * Installed, the clock runs on by itself, and a slow machine could let a short timer fire between
 * two steps. Call it while no game runs.
 */
async function pauseClock(page: Page): Promise<void> {
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 5_000));
}

async function press(page: Page, keys: readonly string[]): Promise<void> {
  for (const key of keys) await page.keyboard.press(key);
}

/** A key-down of the window with `key` as its value; false when the game suppressed its default. */
function dispatchKey(page: Page, key: string): Promise<boolean> {
  return page.evaluate(
    (value) => window.dispatchEvent(new KeyboardEvent("keydown", { key: value, bubbles: true, cancelable: true })),
    key,
  );
}

describe("Dictionary typing game", () => {
  it("shows the loading line until the word list arrives, then the menu with each level's pool", async () => {
    const many = Array.from({ length: 1234 }, () => TWO);
    const { page, release } = await openGame({ records: [...many, ABACK, A_ONE], holdDictionary: true, locale: "de-DE" });
    await page.waitForSelector("text=Loading dictionary...");
    expect(await page.locator(".dict-game-menu").count()).toBe(0);
    release();

    await page.waitForSelector(".dict-game-menu");
    expect(await page.textContent(".page-top-title")).toBe("Dictionary Typing Game");
    expect(await page.textContent(".game-top-subtitle")).toBe("Type dictionary words against the clock");
    const shown = async () => ({
      pressed: await page.locator(".dict-level-btn[aria-pressed=true]").innerText(),
      description: await page.textContent(".dict-level-desc"),
      pool: await page.textContent(".dict-pool-line"),
    });
    // Grouped the German way: the user's locale, not a fixed format.
    expect(await shown()).toEqual({ pressed: "Easy", description: "Short words (1-4 chars), 90 seconds", pool: "Word pool: 1.234 words" });
    await page.click(".dict-level-btn:has-text('Medium')");
    expect(await shown()).toEqual({ pressed: "Medium", description: "Medium words (1-8 chars), 75 seconds", pool: "Word pool: 1.235 words" });
    await page.click(".dict-level-btn:has-text('Hard')");
    expect(await shown()).toEqual({ pressed: "Hard", description: "All words, 60 seconds", pool: "Word pool: 1.236 words" });
    expect(await page.getAttribute(".dict-level-btn-hard", "class")).toContain("dict-level-btn-active");
    await page.close();
  });

  it("plays a game from the keys to the result card, then again with the same settings", async () => {
    const { page } = await openGame();
    await page.waitForSelector(".dict-game-menu");
    await pauseClock(page);
    await page.getByRole("button", { name: "Start Game" }).click();
    expect(await hud(page, "Time").textContent()).toBe("90s");
    expect(await page.getAttribute(".game-time-fill", "style")).toContain("scaleX(1)");
    expect(await targetText(page)).toBe(ABLE.meaning);
    expect(await page.textContent(".dict-game-meaning")).toBe("able");
    expect(await page.textContent(".dict-game-typed")).toBe("Type the word...");
    expect(await page.locator(".dict-char-current").count()).toBe(1);

    // Two of three code points: the progress bar at 67 %.
    await press(page, ["o", "h"]);
    expect(await page.textContent(".dict-game-typed")).toBe("ၥ့");
    expect(await page.locator(".dict-char-correct").count()).toBe(2);
    expect(await page.getAttribute(".dict-game-word-progress-fill", "style")).toContain("scaleX(0.67)");

    // A wrong key: red card and message, typed text kept; Backspace takes back the whole letter.
    await press(page, ["Enter"]);
    expect(await cardClass(page)).toContain("dict-game-card-wrong");
    expect(await page.textContent(".dict-error-msg")).toBe("Wrong key - try again");
    expect(await page.textContent(".dict-game-typed")).toBe("ၥ့");
    await press(page, ["Backspace"]);
    expect(await page.locator(".dict-error-msg").count()).toBe(0);
    expect(await page.textContent(".dict-game-typed")).toBe("Type the word...");

    // The word completed: 13 points, a green flash for 500 ms, the next word.
    await press(page, ["o", "h", "W"]);
    expect(await hud(page, "Score").textContent()).toBe("13");
    expect(await hud(page, "Words").textContent()).toBe("1");
    expect(await cardClass(page)).toContain("dict-game-card-correct");
    expect(await targetText(page)).toBe(TWO.meaning);
    await page.clock.runFor(499);
    expect(await cardClass(page)).toContain("dict-game-card-correct");
    await page.clock.runFor(1);
    expect(await cardClass(page)).not.toContain("dict-game-card-correct");

    // Escape skips without a wrong key and ends the streak.
    await press(page, ["Escape"]);
    expect(await targetText(page)).toBe(ABLE.meaning);
    expect(await hud(page, "Streak").textContent()).toBe("0x");

    await page.clock.runFor(79_500);
    expect(await hud(page, "Time").textContent()).toBe("10s");
    expect(await hud(page, "Time").getAttribute("class")).toContain("text-accent-red");
    expect(await page.getAttribute(".game-time-fill", "class")).toContain("bg-amber-400");
    await page.clock.runFor(1_000);
    expect(await page.getAttribute(".game-time-fill", "class")).toContain("bg-accent-red");
    await page.clock.runFor(9_000);

    await page.waitForSelector(".race-result-card");
    expect(await page.textContent(".race-result-title")).toBe("Time's Up!");
    expect(await page.textContent(".race-result-message")).toBe("Great effort! Here are your results.");
    const figures = { score: await stat(page, "Score").textContent(), words: await stat(page, "Words").textContent() };
    expect(figures).toEqual({ score: "13", words: "1" });
    expect(await stat(page, "Best Streak").textContent()).toBe("1x");
    expect(await stat(page, "Accuracy").textContent()).toBe("50%");
    // The clock has stopped: keys do nothing on the result card.
    expect(await dispatchKey(page, "o")).toBe(true);

    await page.getByRole("button", { name: "Play Again" }).click();
    expect(await hud(page, "Time").textContent()).toBe("90s");
    expect(await hud(page, "Score").textContent()).toBe("0");
    await page.close();
  });

  it("shows the streak badge from three words in a row and drops it on a wrong key", async () => {
    const { page } = await openGame();
    await page.waitForSelector(".dict-game-menu");
    await page.getByRole("button", { name: "Start Game" }).click();
    await press(page, ["o", "h", "W", "c", "H"]);
    expect(await page.locator(".race-streak-badge").count()).toBe(0);
    expect(await hud(page, "Streak").getAttribute("class")).not.toContain("text-amber-500");
    await press(page, ["o", "h", "W"]);
    expect(await page.textContent(".race-streak-badge")).toBe("3x Streak!");
    expect(await hud(page, "Streak").getAttribute("class")).toContain("text-amber-500");
    // 13, then 12, then 13 + 1 for the streak of two before it.
    expect(await hud(page, "Score").textContent()).toBe("39");

    await press(page, ["ArrowLeft"]);
    expect(await page.locator(".race-streak-badge").count()).toBe(0);
    expect(await hud(page, "Streak").textContent()).toBe("0x");
    await page.close();
  });

  it("suppresses the keys it handles and leaves Tab, modifiers and composition key-downs alone", async () => {
    const { page } = await openGame();
    await page.waitForSelector(".dict-game-menu");
    await page.getByRole("button", { name: "Start Game" }).click();
    const notSuppressed = async (key: string) => dispatchKey(page, key);
    expect(await notSuppressed("Tab")).toBe(true);
    expect(await notSuppressed("Shift")).toBe(true);
    expect(await notSuppressed(" ")).toBe(false);
    expect(await notSuppressed("Backspace")).toBe(false);

    await page.evaluate(() => window.dispatchEvent(new CompositionEvent("compositionstart")));
    expect(await notSuppressed("o")).toBe(true);
    expect(await page.textContent(".dict-game-typed")).toBe("Type the word...");
    await page.evaluate(() => window.dispatchEvent(new CompositionEvent("compositionend")));
    // A Karen character an input method delivers is typed as it comes.
    expect(await notSuppressed("ၥ")).toBe(false);
    expect(await page.textContent(".dict-game-typed")).toBe("ၥ");
    await page.close();
  });

  it("keeps the hint switched off through Play Again and Settings", async () => {
    const { page } = await openGame();
    await page.waitForSelector(".dict-game-menu");
    const toggle = page.getByRole("switch", { name: "Show English word" });
    expect(await toggle.getAttribute("aria-checked")).toBe("true");
    await toggle.click();
    expect(await toggle.getAttribute("aria-checked")).toBe("false");
    await page.click(".dict-level-btn:has-text('Medium')");
    await page.getByRole("button", { name: "Start Game" }).click();
    expect(await hud(page, "Time").textContent()).toBe("75s");
    expect(await page.locator(".dict-game-meaning").count()).toBe(0);

    await page.clock.runFor(75_000);
    await page.getByRole("button", { name: "Play Again" }).click();
    expect(await page.locator(".dict-game-card").count()).toBe(1);
    expect(await page.locator(".dict-game-meaning").count()).toBe(0);
    await page.clock.runFor(75_000);
    await page.getByRole("button", { name: "Settings" }).click();
    expect(await page.locator(".dict-level-btn[aria-pressed=true]").innerText()).toBe("Medium");
    expect(await page.getByRole("switch", { name: "Show English word" }).getAttribute("aria-checked")).toBe("false");
    await page.close();
  });

  it("plays an empty game when the word list cannot be read", async () => {
    const { page } = await openGame({ records: "fail" });
    await page.waitForSelector(".dict-game-menu");
    expect(await page.textContent(".dict-pool-line")).toBe("Word pool: 0 words");
    await page.getByRole("button", { name: "Start Game" }).click();
    expect(await page.locator(".dict-game-char").count()).toBe(0);
    expect(await page.textContent(".dict-game-typed")).toBe("Type the word...");
    // No key is handled: nothing is suppressed and nothing counts as wrong.
    expect(await dispatchKey(page, "x")).toBe(true);
    expect(await page.locator(".dict-error-msg").count()).toBe(0);

    await page.clock.runFor(90_000);
    await page.waitForSelector(".race-result-card");
    const figures = await page.$$eval(".stat-value", (values) => values.map((v) => v.textContent));
    expect(figures).toEqual(["0", "0", "0x", "0%"]);
    await page.close();
  });
});
