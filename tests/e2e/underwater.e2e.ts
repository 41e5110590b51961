// The underwater sea animal game in Chromium: the word list is replaced by a small fixture through
// route interception, Math.random by a fixed sequence, and time (timers and display frames) is
// driven by the page clock. Fixture meanings are strings of single-key outputs, not Karen words.
import type { Page, Route } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage, type OpenPageOptions } from "./support/browser";

afterAll(closeBrowser);

const W1 = "\u1000\u1001"; // u c: two letters, so two clusters
const W2 = "\u1001\u1069\u1037\u1011"; // c, Shift+y, x
const FIXTURE = JSON.stringify([
  { word: "one", meaning: W1 },
  { word: "again", meaning: ` ${W1} ` },
  { word: "short", meaning: "\u1000" },
  { word: "spaced", meaning: `${W1} ${W1}` },
  { word: "long", meaning: "\u1000".repeat(10) },
  { word: "two", meaning: W2 },
]);
const SOURCE = "Word source: `public/englishtopwo.json` \u2022 Ready words: ";

const CLOCK_START = Date.UTC(2030, 0, 1);

type Answer = (route: Route) => Promise<void>;
const json = (body: string): Answer => (route) => route.fulfill({ status: 200, contentType: "application/json", body });

/** Opens the game with the word list answered by `answer`, Math.random giving `draws` in turn, and optionally a paused clock. */
async function openGame(answer: Answer, options: OpenPageOptions & { draws?: readonly number[]; clock?: boolean } = {}): Promise<Page> {
  const page = await openPage("/", options);
  await page.route("**/englishtopwo.json", answer);
  if (options.draws !== undefined) {
    await page.addInitScript((sequence: readonly number[]) => {
      let i = 0;
      Math.random = () => sequence[i++ % sequence.length]!;
    }, options.draws);
  }
  if (options.clock) await page.clock.install({ time: CLOCK_START });
  await page.goto(new URL("/game/underwater/", page.url()).href);
  // From here on time moves only when the test says so.
  if (options.clock) await page.clock.pauseAt(CLOCK_START + 60_000);
  return page;
}

/** The status strip's chips, label → value. */
const chips = (page: Page): Promise<Record<string, string>> =>
  page.$$eval(".gss-chip", (elements) =>
    Object.fromEntries(
      elements.map((chip) => [chip.querySelector(".gss-chip-label")!.textContent, chip.querySelector(".gss-chip-value")!.textContent]),
    ),
  );
const capLook = (page: Page, key: string) =>
  page.$eval(`.kp-key[data-key="${key}"]`, (cap) => /kp-look-(\w+)/.exec(cap.className)?.[1]);
/** The texts the typed-token and next-token highlights colour, over every label. */
const highlighted = (page: Page) =>
  page.evaluate(() => {
    const texts = (name: string) =>
      [...(CSS.highlights.get(name) ?? [])].map((range) => range.startContainer.textContent!.slice(range.startOffset, range.endOffset));
    return { done: texts("uw-token-done"), next: texts("uw-token-next") };
  });
const results = (page: Page) =>
  page.$$eval(".uw-result-box", (boxes) => boxes.map((box) => `${box.children[0]!.textContent}: ${box.children[1]!.textContent}`));

describe("Underwater sea animal game", () => {
  it("shows the loading line with a disabled start, then the count of typable words", async () => {
    let release: () => void = () => undefined;
    const held = new Promise<void>((resolve) => (release = resolve));
    const page = await openGame(async (route) => {
      await held;
      await json(FIXTURE)(route);
    });
    await page.waitForSelector(".uw-loading");
    expect(await page.textContent(".uw-loading")).toBe("Loading dictionary words...");
    expect(await page.textContent(".uw-source")).toBe(`${SOURCE}0`);
    expect(await page.isDisabled(".uw-start")).toBe(true);

    release();
    await expect.poll(() => page.textContent(".uw-source")).toBe(`${SOURCE}2`);
    expect(await page.isEnabled(".uw-start")).toBe(true);
    expect(await page.locator(".uw-loading").count()).toBe(0);
    expect(await page.locator(".uw-message").count()).toBe(0);
    expect(await page.textContent(".uw-instructions")).toContain("3. `Esc = Skip` one animal and lose one heart.");
    await page.close();
  });

  it.each<[string, Answer, string | ((page: Page) => Promise<string>)]>([
    ["an unsuccessful response", (route) => route.fulfill({ status: 404, body: "" }), "Failed to load words (404)"],
    [
      "a file that is not JSON",
      json("[{"),
      (page) => page.evaluate(() => {
        try {
          JSON.parse("[{");
        } catch (error) {
          return (error as Error).message;
        }
        return "";
      }),
    ],
    ["a request that fails", (route) => route.abort(), "Failed to fetch"],
    ["a list without typable words", json(JSON.stringify([{ meaning: "\u1000" }, { meaning: "a b" }])), "No typable Velmora words found in dictionary data."],
  ])("shows %s in the red box and keeps start disabled", async (_name, answer, message) => {
    const page = await openGame(answer);
    await page.waitForSelector(".uw-message");
    const expected = typeof message === "string" ? message : await message(page);
    expect(expected).not.toBe("");
    expect(await page.textContent(".uw-message")).toBe(expected);
    expect(await page.textContent(".uw-source")).toBe(`${SOURCE}0`);
    expect(await page.isDisabled(".uw-start")).toBe(true);
    await page.close();
  });

  it("plays a game: typing, a mistake, a skip, hearts running out, Play Again and Settings", async () => {
    // Every spawn draws word, y, speed, colour, kind: the first W1, the second W2, all at the lowest speed.
    const page = await openGame(json(FIXTURE), { width: 1280, height: 800, draws: [0, 0, 0, 0, 0, 0.9, 0, 0, 0, 0], clock: true });
    await page.waitForSelector(".uw-start:not([disabled])");
    await page.getByRole("button", { name: "Medium" }).click();
    await page.getByRole("button", { name: "Start Sea Animal Typing" }).click();
    await page.clock.runFor(20);

    expect(await page.locator(".uw-creature").count()).toBe(1);
    expect(await page.textContent(".uw-creature[data-target] .uw-word")).toBe(W1);
    expect(await page.getAttribute(".uw-creature", "style")).toContain("translate3d(");
    expect(await chips(page)).toMatchObject({ Score: "0", Next: "\u1000", "Target:": W1, Hearts: "\u27645/5" });
    expect(await capLook(page, "u")).toBe("hint");
    expect(await highlighted(page)).toEqual({ done: [], next: ["\u1000"] });

    await page.keyboard.press("x"); // no animal expects its output
    expect(await capLook(page, "x")).toBe("miss");
    expect((await chips(page))["Typed"]).toBe("\u1011");
    expect(await page.locator(".gss-typed-miss").count()).toBe(1);

    await page.keyboard.press("u");
    expect(await highlighted(page)).toEqual({ done: ["\u1000"], next: ["\u1001"] });
    expect(await chips(page)).toMatchObject({ Score: "3", Next: "\u1001", Typed: "\u1000" });
    expect(await capLook(page, "u")).toBe("hit");
    expect(await capLook(page, "c")).toBe("hint");

    await page.keyboard.press("c"); // the last token: 16 + 3 × 2 + 2 instead of 3
    expect(await page.locator(".uw-creature").count()).toBe(0);
    expect(await highlighted(page)).toEqual({ done: [], next: [] });
    expect(await chips(page)).toMatchObject({ Score: "27", Combo: "1x", Next: "-", "Target:": "-" });

    await page.keyboard.press("Escape"); // nothing to skip
    expect((await chips(page))["Hearts"]).toBe("\u27645/5");

    await page.clock.runFor(1300); // the second spawn is 1250 ms after the first
    expect(await page.textContent(".uw-creature[data-target] .uw-word")).toBe(W2);
    await page.keyboard.press("Escape");
    expect(await page.locator(".uw-creature").count()).toBe(0);
    expect(await chips(page)).toMatchObject({ Hearts: "\u27644/5", Missed: "1", Combo: "0x", Typed: "skip" });
    await page.clock.runFor(400);
    expect((await chips(page))["Typed"]).toBe("-");

    // At the lowest medium speed an animal crosses in about 20 s; four more cost the last hearts.
    await page.clock.runFor(30_000);
    expect(await page.textContent(".uw-results-title")).toBe("Game Over!");
    expect(await results(page)).toEqual(["Score: 27", "Best Combo: 1x", "Missed: 5", "Mistakes: 1"]);

    await page.getByRole("button", { name: "Play Again" }).click();
    await page.clock.runFor(20);
    expect(await chips(page)).toMatchObject({ Score: "0", Hearts: "\u27645/5", Missed: "0", Time: "60s" });
    expect(await page.locator(".uw-creature").count()).toBe(1);

    await page.clock.runFor(30_000);
    await page.getByRole("button", { name: "Settings" }).click();
    expect(await page.getAttribute("button:has-text('Medium')", "aria-pressed")).toBe("true");
    expect(await page.isEnabled(".uw-start")).toBe(true);
    await page.close();
  });
});
