// Key events as a non-US system layout delivers them: US-International's dead keys, AltGr and an
// input method's placeholder values, dispatched on the window of each typing screen.
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser } from "./support/browser";
import { openWithDictionary, record } from "./support/fixtureDictionary";

afterAll(closeBrowser);

// The grave-accent key's two outputs, then the apostrophe key's: 8 code points.
const GRAVE = "\u1016\u103B\u102D\u1069\u1037";
const TILDE = "\u103D\u1037";
const QUOTE = "\u201D";
const WORD = GRAVE + TILDE + QUOTE;

interface KeyInit {
  key: string;
  code: string;
  shiftKey?: boolean;
}

async function dispatch(page: Page, events: readonly KeyInit[]): Promise<void> {
  for (const init of events) {
    await page.evaluate((e) => {
      window.dispatchEvent(new KeyboardEvent("keydown", { ...e, bubbles: true, cancelable: true }));
    }, init);
  }
}

const ALT_GRAPH: KeyInit = { key: "AltGraph", code: "AltRight" };
const PLACEHOLDERS: KeyInit[] = [ALT_GRAPH, { key: "Process", code: "KeyA" }, { key: "Unidentified", code: "KeyA" }];
/** WORD from dead keys, with AltGr and the placeholders pressed between them. */
const DEAD_KEY_TYPING: KeyInit[] = [
  { key: "Dead", code: "Backquote" },
  ...PLACEHOLDERS,
  { key: "Dead", code: "Backquote", shiftKey: true },
  { key: "Dead", code: "Quote" },
];

describe("dead keys and modifier placeholders", () => {
  it("type a word on Dictionary Typing", async () => {
    const page = await openWithDictionary("/dictionary/learn/", [record("fixture", WORD)]);
    await page.waitForSelector(".dict-char-box");
    await dispatch(page, DEAD_KEY_TYPING.slice(0, 4));
    expect(await page.locator(".dict-error-msg").count()).toBe(0);
    await dispatch(page, DEAD_KEY_TYPING.slice(4));
    expect(await page.isVisible(".dict-word-card-done")).toBe(true);
    expect(await page.textContent(".dict-input-text")).toBe(WORD);
    await page.close();
  });

  it("type an exercise on Learn Typing", async () => {
    const page = await openWithDictionary("/learn/", [record("fixture", WORD)]);
    // An 8-code-point meaning is the intermediate level's only exercise.
    await page.selectOption("#learn-level-select", "intermediate");
    await page.waitForFunction((word) => document.querySelector(".dict-target-word")?.textContent === word, WORD);
    await dispatch(page, DEAD_KEY_TYPING.slice(0, 4));
    expect(await page.locator(".dict-error-msg").count()).toBe(0);
    await dispatch(page, DEAD_KEY_TYPING.slice(4));
    expect(await page.isVisible(".dict-complete-msg")).toBe(true);
    expect(await page.textContent(".learn-progress-badge")).toBe("100%");
    await page.close();
  });

  it("type the normal game's text", async () => {
    const page = await openWithDictionary("/game/normal/", [record("fixture", WORD)]);
    await page.getByRole("button", { name: "Start Game" }).click();
    await page.waitForFunction((word) => document.querySelector(".normal-game-target")?.textContent === word, WORD);
    // The panel leaves multi-code-point key outputs to the text box, so the grave and tilde outputs
    // are typed key by key; the last character comes from the dead apostrophe.
    for (const key of ["z", "s", "d", "Q", "h", "G", "h"]) await page.keyboard.press(key);
    await dispatch(page, PLACEHOLDERS);
    expect(await page.textContent("[data-figure=errors]")).toBe("0 errors");
    await dispatch(page, [{ key: "Dead", code: "Quote" }]);
    await expect.poll(() => page.locator(".normal-game-chip", { hasText: "Completed" }).locator(".normal-game-chip-value").textContent()).toBe("1");
    expect(await page.textContent("[data-figure=errors]")).toBe("0 errors");
    await page.close();
  });
});
