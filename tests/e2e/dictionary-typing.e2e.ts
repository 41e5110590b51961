// The Dictionary Typing screen driven from the window's keys, against the word list the product ships.
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { keyMap } from "../../src/typing/layoutViews";
import { closeBrowser, openPage } from "./support/browser";

afterAll(closeBrowser);

interface Word {
  readonly meaning: string;
}

/** The key values that type `text` one code point at a time, or undefined when some character has no key. */
function keysFor(text: string): string[] | undefined {
  const keys: string[] = [];
  for (const char of text) {
    if (char === " ") {
      keys.push("Space");
      continue;
    }
    const key = [...keyMap].find(([, output]) => output === char)?.[0];
    if (key === undefined) return undefined;
    keys.push(key);
  }
  return keys;
}

async function press(page: Page, keys: readonly string[]): Promise<void> {
  for (const key of keys) await page.keyboard.press(key);
}

/** The records the screen shows, read the way the screen reads them. */
function usableWords(page: Page): Promise<Word[]> {
  return page.evaluate(async () => {
    const records: unknown = await (await fetch("/englishtopwo.json")).json();
    if (!Array.isArray(records)) return [];
    return records.filter(
      (r): r is Word => typeof r?.meaning === "string" && r.meaning.trim() !== "",
    );
  });
}

const counter = (page: Page) => page.textContent(".dict-counter");
const boxText = (page: Page) => page.$$eval(".dict-char-box", (boxes) => boxes.map((b) => b.textContent).join(""));

describe("Dictionary Typing", () => {
  it("completes a word from the keys and moves to the next one with Enter", async () => {
    const page = await openPage("/dictionary/learn/");
    await page.waitForSelector(".dict-char-box");
    const words = await usableWords(page);
    expect(words.length).toBeGreaterThan(1);
    expect(await counter(page)).toBe(`1 / ${words.length} | Done: 0`);
    expect(await boxText(page)).toBe(words[0]!.meaning);
    expect(await page.isDisabled("button:has-text('Prev')")).toBe(true);

    const keys = keysFor(words[0]!.meaning);
    expect(keys, "the first word is typable on the layout").toBeDefined();
    await press(page, keys!);
    expect(await page.isVisible(".dict-word-card-done")).toBe(true);
    expect(await page.textContent(".dict-input-text")).toBe(words[0]!.meaning);
    expect(await page.textContent(".dict-complete-msg")).toBe("Well done! Press Enter or Esc for next word.");
    expect(await page.textContent(".dict-card-percent")).toBe("100%");
    expect(await counter(page)).toBe(`1 / ${words.length} | Done: 1`);
    expect(await page.$$eval(".osk-key-lit", (lit) => lit.length)).toBe(0);

    await press(page, ["Enter"]);
    expect(await counter(page)).toBe(`2 / ${words.length} | Done: 1`);
    expect(await boxText(page)).toBe(words[1]!.meaning);
    expect(await page.textContent(".dict-input-placeholder")).toBe("Start typing...");
    expect(await page.$$eval(".dict-char-box-current", (boxes) => boxes.length)).toBe(1);
    await page.close();
  });

  it("shows the wrong-key line for Enter before completion", async () => {
    const page = await openPage("/dictionary/learn/");
    await page.waitForSelector(".dict-char-box");
    await press(page, ["Enter"]);
    expect(await page.textContent(".dict-error-msg")).toBe("Wrong key - try again");
    expect(await page.isVisible(".dict-word-card-error")).toBe(true);
    await page.close();
  });

  it("draws Random from the page's random source, drawing again when it hits the current word", async () => {
    const page = await openPage("/dictionary/learn/");
    await page.waitForSelector(".dict-char-box");
    const words = await usableWords(page);
    await press(page, keysFor(words[0]!.meaning)!.slice(0, 1));
    // The first draw names the current word (index 0), the second the middle of the list.
    await page.evaluate(() => {
      const draws = [0, 0.5];
      const random = Math.random;
      Math.random = () => draws.shift() ?? random();
    });
    await page.getByRole("button", { name: "Random" }).click();
    const index = Math.floor(0.5 * words.length);
    expect(await counter(page)).toBe(`${index + 1} / ${words.length} | Done: 0`);
    expect(await boxText(page)).toBe(words[index]!.meaning);
    expect(await page.textContent(".dict-input-placeholder")).toBe("Start typing...");
    await page.close();
  });

  it("keeps a consumed key from operating the focused button, and leaves Tab to the window", async () => {
    const page = await openPage("/dictionary/learn/");
    await page.waitForSelector(".dict-char-box");
    const words = await usableWords(page);
    await page.focus("button:has-text('Next')");
    await press(page, ["Enter", "Space"]);
    expect(await counter(page)).toBe(`1 / ${words.length} | Done: 0`);
    expect(await page.isVisible(".dict-error-msg")).toBe(true);

    await press(page, ["Tab"]);
    expect(await page.evaluate(() => document.activeElement?.textContent)).not.toBe("Next");
    await page.close();
  });

  it.each([
    // window height, scale cap, compact
    [900, 0.94, true],
    [1000, 1.02, true],
    [1200, 1.35, false],
  ])("sizes the keyboard and the letter boxes for a %i px high window", async (height, cap, compact) => {
    const page = await openPage("/dictionary/learn/", { width: 1280, height });
    await page.waitForSelector(".dict-char-box");
    // Drawn at scale 1 until the keyboard area reports its size: wait for the box to settle on
    // the scale of the area it sits in.
    const measure = () =>
      page.evaluate(() => {
        const area = document.querySelector(".dict-keyboard-area")!.getBoundingClientRect();
        const box = document.querySelector<HTMLElement>(".dict-keyboard-box")!;
        const letter = document.querySelector(".dict-char-box-pending")!.getBoundingClientRect();
        return { area: [area.width, area.height], box: [box.offsetWidth, box.offsetHeight], letterHeight: letter.height };
      });
    const misfit = async () => {
      const { area, box } = await measure();
      const [w, h] = area as [number, number];
      const scale = Math.min(cap, Math.max(0.38, Math.min((w - 16) / 688, (h - 16) / 296)));
      return [box[0]! - Math.floor(688 * scale), box[1]! - Math.floor(296 * scale)];
    };
    await expect.poll(misfit, { timeout: 15_000 }).toEqual([0, 0]);
    expect((await measure()).letterHeight).toBe(compact ? 36 : 42);
    await page.close();
  });

  it.each([
    [639, false],
    [640, true],
  ])("shows the top-bar navigation in a %i px wide window: %s", async (width, shown) => {
    const page = await openPage("/dictionary/learn/", { width });
    await page.waitForSelector(".dict-char-box");
    expect(await page.isVisible(".dict-nav-box")).toBe(shown);
    await page.close();
  });

  it("shows the empty box and disables Prev and Next when the word list cannot be read", async () => {
    const page = await openPage("/dictionary/learn/");
    await page.route("**/englishtopwo.json", (route) => route.abort());
    await page.reload();
    await page.waitForSelector(".dict-empty");
    expect(await page.textContent(".dict-empty")).toBe("No words found. Try a different search.");
    expect(await counter(page)).toBe("1 / 0 | Done: 0");
    expect(await page.isDisabled("button:has-text('Prev')")).toBe(true);
    expect(await page.isDisabled("button:has-text('Next')")).toBe(true);
    expect(await page.isVisible(".osk-panel")).toBe(true);
    expect(await page.$$eval(".osk-key-lit", (lit) => lit.length)).toBe(0);
    await page.close();
  });
});
