// The Learn Typing screen driven from the window's keys, as a learner drives it: no element has
// the focus unless a test gives it one.
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage } from "./support/browser";

afterAll(closeBrowser);

// Once the word list has been read, beginner exercise 1 is the home-row drill "ၠ ြ ိ ု ...",
// typed with f, j, d, k, s, l, a, ;, g, h and a space between them.
const HOME_ROW_KEYS = ["f", "j", "d", "k", "s", "l", "a", ";", "g", "h"];
const HOME_ROW_PRESSES = HOME_ROW_KEYS.flatMap((key, i) => (i === 0 ? [key] : ["Space", key]));

async function press(page: Page, ...keys: string[]): Promise<void> {
  for (const key of keys) await page.keyboard.press(key);
}

/** Opens the screen and waits until the exercises built from the word list have replaced the built-ins. */
async function openLearn(): Promise<Page> {
  const page = await openPage("/learn/");
  await page.waitForFunction(() => document.querySelector(".dict-target-word > span")?.textContent === "\u1060");
  return page;
}

function charStates(page: Page): Promise<string[]> {
  return page.$$eval(".dict-target-word > span", (spans) =>
    spans.map((span) => span.className.replace(/.*dict-char-(correct|current|pending).*/, "$1")),
  );
}

const litKeys = (page: Page) => page.$$eval(".osk-key-lit", (keys) => keys.map((key) => key.getAttribute("data-key")));
const progressBadge = (page: Page) => page.textContent(".learn-progress-badge");
const selected = (page: Page, id: string) => page.$eval(`#${id}`, (select) => (select as HTMLSelectElement).value);

describe("Learn Typing", () => {
  it("colours the exercise, fills the progress box and lights the next key as it is typed", async () => {
    const page = await openLearn();
    expect(await litKeys(page)).toEqual(["f"]);
    expect(await progressBadge(page)).toBe("0%");

    await press(page, "f", "Space", "j");
    const states = await charStates(page);
    expect(states.slice(0, 4)).toEqual(["correct", "correct", "correct", "current"]);
    expect(states.slice(4).every((state) => state === "pending")).toBe(true);
    expect(await progressBadge(page)).toBe("16%"); // 3 of 19 code points
    expect(await litKeys(page)).toEqual(["space"]);

    await press(page, "k");
    expect(await page.isVisible(".dict-word-card-error")).toBe(true);
    expect(await page.textContent(".dict-error-msg")).toBe("Wrong key - try again");
    expect((await charStates(page)).indexOf("current")).toBe(3);

    // The space and the medial after it form one grapheme, so Backspace takes both.
    await press(page, "Backspace");
    expect(await page.isVisible(".dict-error-msg")).toBe(false);
    expect((await charStates(page)).indexOf("current")).toBe(1);
    await page.close();
  });

  it("starts the exercise afresh on Retry", async () => {
    const page = await openLearn();
    await press(page, ...HOME_ROW_PRESSES);
    expect(await progressBadge(page)).toBe("100%");
    expect(await page.isVisible(".learn-progress-done")).toBe(true);

    await page.getByRole("button", { name: "Retry" }).click();
    expect(await progressBadge(page)).toBe("0%");
    expect(await page.isVisible(".learn-progress-done")).toBe(false);
    expect((await charStates(page)).indexOf("current")).toBe(0);
    expect(await selected(page, "learn-exercise-select")).toBe("0");
    await page.close();
  });

  it("starts another level at its exercise 1 and lists that level's exercises", async () => {
    const page = await openLearn();
    const beginnerText = await page.textContent(".dict-target-word");
    await page.selectOption("#learn-exercise-select", "2");
    await page.selectOption("#learn-level-select", "advanced");

    expect(await selected(page, "learn-exercise-select")).toBe("0");
    const labels = await page.$$eval("#learn-exercise-select option", (options) => options.map((o) => o.textContent));
    expect(labels.length).toBeGreaterThan(0);
    expect(labels).toEqual(labels.map((_, i) => `Exercise ${i + 1}`));
    expect(await page.textContent(".dict-target-word")).not.toBe(beginnerText);
    expect(await progressBadge(page)).toBe("0%");
    await page.close();
  });

  it("moves on to the next exercise with Enter after completing one", async () => {
    const page = await openLearn();
    await press(page, ...HOME_ROW_PRESSES);
    expect(await page.textContent(".dict-complete-msg")).toBe("Well done! Press Enter or Esc for next exercise.");

    await press(page, "Enter");
    expect(await selected(page, "learn-exercise-select")).toBe("1");
    expect(await page.textContent(".dict-target-word > span")).toBe("\u1019"); // the top-row drill
    expect(await progressBadge(page)).toBe("0%");
    expect(await litKeys(page)).toEqual(["r"]);
    await page.close();
  });

  it.each([
    // window width, height, scale cap
    [800, 600, 1.1],
    [1400, 1100, 1.35],
  ])("fits the keyboard region to a %i x %i window", async (width, height, cap) => {
    const page = await openPage("/learn/", { width, height });
    // A fresh panel draws at scale 1 until its region reports its width, and the panel is made
    // anew when the word list arrives: wait for the region to settle on its width's scale.
    const fit = async () => {
      const region = await page.$eval(".learn-keyboard-region", (element) => element.getBoundingClientRect());
      const scale = Math.min(cap, Math.max(0.46, (region.width - 2) / 688));
      return region.height - Math.ceil(296 * scale);
    };
    await expect.poll(fit, { timeout: 15_000 }).toBe(0);
    await page.close();
  });

  it.each([
    [639, false],
    [640, true],
  ])("shows the progress box in a %i px wide window: %s", async (width, shown) => {
    const page = await openPage("/learn/", { width });
    expect(await page.isVisible(".learn-progress")).toBe(shown);
    await page.close();
  });

  it("keeps a consumed key from operating the focused control, and leaves Tab to the window", async () => {
    const page = await openLearn();
    await page.focus("#learn-level-select");
    await press(page, "ArrowDown");
    expect(await selected(page, "learn-level-select")).toBe("beginner");
    expect(await page.isVisible(".dict-error-msg")).toBe(true);

    await press(page, "Tab");
    expect(await page.evaluate(() => document.activeElement?.id)).toBe("learn-exercise-select");
    await page.close();
  });
});
