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
