// The racing car game driven from the window's keys, with the page's clock paused and advanced by
// the test (countdown steps, the one-second clock and the computer car's steps) and Math.random
// replaced by a fixed sequence, so every draw is known.
import type { Page, Route } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { reverseKeyMap, shiftedKey } from "../../src/games/kit/index";
import { closeBrowser, openPage } from "./support/browser";

afterAll(closeBrowser);

const START = new Date("2030-01-01T00:00:00Z").getTime();

/** The key value that types `text` (with Shift where the text needs it). */
function keyFor(text: string): string {
  const entry = reverseKeyMap.get(text);
  if (entry === undefined) throw new Error(`no key types ${text}`);
  return entry.shift ? shiftedKey(entry.key)! : entry.key;
}

/**
 * Opens the game with Math.random cycling through `draws` and the clock paused. The word list is
 * withheld (the built-in prompts stand) unless `dictionary` answers its request.
 */
async function openRace(draws: readonly number[], dictionary?: (route: Route) => void): Promise<Page> {
  const page = await openPage("/");
  await page.route("**/englishtopwo.json", dictionary ?? ((route) => void route.fulfill({ status: 404, body: "" })));
  await page.addInitScript((sequence: readonly number[]) => {
    let i = 0;
    Math.random = () => sequence[i++ % sequence.length]!;
    // Marks the moment the screen has the word list's text; what it does with it follows in
    // the same task.
    const text = Response.prototype.text;
    Response.prototype.text = async function (this: Response) {
      const body = await text.call(this);
      if (this.url.endsWith("/englishtopwo.json")) Object.assign(window, { wordListRead: true });
      return body;
    };
  }, draws);
  await page.clock.install({ time: START });
  await page.clock.pauseAt(START + 1000);
  await page.goto(new URL("/game/car/", page.url()).href);
  await page.waitForSelector(".race-menu");
  return page;
}

/** A word list request held until the test answers it with `records` and the page has read them. */
function heldDictionary(): { handler: (route: Route) => void; answer: (page: Page, records: unknown[]) => Promise<void> } {
  let held: Route | undefined;
  let arrived: () => void = () => {};
  const requested = new Promise<void>((resolve) => (arrived = resolve));
  return {
    handler: (route) => {
      held = route;
      arrived();
    },
    answer: async (page, records) => {
      await requested;
      await held!.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(records) });
      await expect.poll(() => page.evaluate(() => "wordListRead" in window)).toBe(true);
    },
  };
}

const hud = (page: Page, label: string) => page.locator(".race-hud-stat", { hasText: label }).locator(".race-hud-value");
const prompt = (page: Page) => page.textContent(".race-prompt-char");
const countdown = (page: Page) => page.textContent(".race-countdown-number");
/** How far a car's slot is moved, in percent of the road. */
async function carPercent(page: Page, driver: "player" | "ai"): Promise<number> {
  const style = await page.locator(".race-car-slot", { has: page.locator(`.race-car-${driver}`) }).getAttribute("style");
  return Number(/translateX\(([-\d.e]+)%\)/.exec(style ?? "")?.[1]);
}

async function startRace(page: Page): Promise<void> {
  await page.getByRole("button", { name: /Start Race/ }).click();
  await page.clock.runFor(3 * 800);
  await page.waitForSelector(".race-playing");
}

describe("Racing car game", () => {
  it("opens on the menu at Beginner, changes level, and ignores keys until the race", async () => {
    const page = await openRace([0.5]);
    expect(await page.textContent(".race-diff-desc")).toBe("Single characters, slower AI opponent");
    expect(await page.textContent(".race-diff-details")).toBe("Time: 75sAI: SlowPenalty: None");
    await page.getByRole("button", { name: /Easy/ }).click();
    expect(await page.getAttribute(".race-diff-btn-active", "class")).toContain("race-diff-btn-blue");
    expect(await page.textContent(".race-diff-details")).toBe("Time: 70sAI: SlowPenalty: -1.5%");
    await page.keyboard.press("u");
    await page.keyboard.press("Enter");
    expect(await page.isVisible(".race-menu")).toBe(true);
    await page.close();
  });

  it("counts down, runs the clock and the computer car, and is won with ten correct keys", async () => {
    // The first draw picks the prompt; the computer car's steps then draw 0.1, 0.9, 0.3, 0.5, ...
    const page = await openRace([0.5, 0.1, 0.9, 0.3]);
    await page.getByRole("button", { name: /Start Race/ }).click();
    expect(await countdown(page)).toBe("3");
    await page.clock.runFor(799);
    expect(await countdown(page)).toBe("3");
    await page.clock.runFor(1);
    expect(await countdown(page)).toBe("2");
    await page.keyboard.press("u"); // no race yet
    await page.clock.runFor(1600);
    await page.waitForSelector(".race-playing");
    expect(await hud(page, "Time").textContent()).toBe("75s");
    expect(await prompt(page)).toBe("န");

    // Four computer steps: 4 × 0.32 + (0.1 + 0.9 + 0.3 + 0.5) × 0.18.
    await page.clock.runFor(4 * 150);
    expect(await carPercent(page, "ai")).toBeCloseTo(1.604, 6);
    expect(await carPercent(page, "player")).toBe(0);
    await page.clock.runFor(400);
    expect(await hud(page, "Time").textContent()).toBe("74s");

    await page.keyboard.press("x");
    expect(await hud(page, "Errors").textContent()).toBe("1");
    expect(await page.getAttribute(".race-prompt", "class")).toContain("race-prompt-wrong");
    await page.clock.runFor(350);
    expect(await page.getAttribute(".race-prompt", "class")).toBe("race-prompt");
    await page.keyboard.press("Shift"); // ignored: no error
    expect(await hud(page, "Errors").textContent()).toBe("1");

    for (let key = 1; key <= 10; key++) {
      const before = await prompt(page);
      await page.keyboard.press(keyFor(before!));
      if (key === 3) expect(await page.textContent(".race-streak-badge")).toBe("3x Streak!");
      if (key === 5) expect(await hud(page, "Streak").getAttribute("class")).toContain("text-amber-500");
      if (key < 10) {
        expect(await page.getAttribute(".race-prompt", "class")).toContain("race-prompt-correct");
        expect(await prompt(page)).not.toBe(before);
      }
      await page.clock.runFor(150);
    }

    await page.waitForSelector(".race-result-card");
    expect(await page.textContent(".race-result-title")).toBe("Victory!");
    expect(await page.textContent(".race-result-message")).toBe("You crossed the finish line!");
    const bars = await page.locator(".race-result-bar-value").allTextContents();
    expect(bars).toEqual(["100%", expect.stringMatching(/^[1-9]%$/)]);
    expect(await page.locator(".race-result-stats .stat-value").allTextContents()).toEqual(["124", "10x", "10", "1"]);

    // The race's timers stopped with it.
    await page.clock.runFor(5000);
    expect(await page.locator(".race-result-bar-value").allTextContents()).toEqual(bars);

    await page.getByRole("button", { name: "Race Again" }).click();
    expect(await countdown(page)).toBe("3");
    await page.clock.runFor(3 * 800);
    expect(await hud(page, "Score").textContent()).toBe("0");
    expect(await hud(page, "Time").textContent()).toBe("75s");
    await page.close();
  });

  it("loses to the computer car when the player types nothing, and keeps the level for the menu", async () => {
    const page = await openRace([0]);
    await page.getByRole("button", { name: /Hard/ }).click();
    await startRace(page);
    // At its slowest (0.72 per step) the computer car needs 139 steps.
    await page.clock.runFor(138 * 150);
    expect(await page.isVisible(".race-playing")).toBe(true);
    expect(await carPercent(page, "ai")).toBeCloseTo(95, 6);
    await page.clock.runFor(150);
    await page.waitForSelector(".race-result-card");
    expect(await page.textContent(".race-result-title")).toBe("Defeat");
    expect(await page.textContent(".race-result-message")).toBe("AI won this round!");
    expect(await page.locator(".race-result-bar-value").allTextContents()).toEqual(["0%", "100%"]);
    await page.getByRole("button", { name: "Change Difficulty" }).click();
    expect(await page.textContent(".race-diff-desc")).toBe("Expert patterns, relentless AI");
    await page.close();
  });

  it("restarts the running countdown step when the word list changes the level's prompts", async () => {
    const dictionary = heldDictionary();
    const page = await openRace([0.5], dictionary.handler);
    await page.getByRole("button", { name: /Start Race/ }).click();
    await page.clock.runFor(500);
    // The only key output in this meaning of one code point is "န" ("e").
    await dictionary.answer(page, [{ word: "x", meaning: "နီၪ" }]);
    await page.clock.runFor(50); // the screen takes the new prompts after its next frame
    await page.clock.runFor(700);
    expect(await countdown(page)).toBe("3");
    await page.clock.runFor(100);
    expect(await countdown(page)).toBe("2");
    await page.clock.runFor(1600);
    expect(await prompt(page)).toBe("န");
    await page.close();
  });

  it("keeps the current prompt when the word list arrives during the race, and draws the next from it", async () => {
    const dictionary = heldDictionary();
    const page = await openRace([0.5], dictionary.handler);
    await startRace(page);
    expect(await prompt(page)).toBe("န");
    await dictionary.answer(page, [{ word: "x", meaning: "ခ" }]);
    await page.clock.runFor(50);
    expect(await prompt(page)).toBe("န");
    await page.keyboard.press("e");
    expect(await prompt(page)).toBe("ခ");
    await page.keyboard.press("Escape");
    expect(await prompt(page)).toBe("ခ");
    expect(await hud(page, "Score").textContent()).toBe("10");
    await page.close();
  });
});
