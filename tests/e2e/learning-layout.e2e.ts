// What the learner must read on the learning screens is never under the drawn keyboard or the top
// bar's controls, at any window size from a phone-sized 320 x 568 up: the word card keeps its
// height and the keyboard gives way (it scales down, or the body scrolls).
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage } from "./support/browser";
import { openWithDictionary, record } from "./support/fixtureDictionary";

afterAll(closeBrowser);

// Whole words of built-in lesson texts: 1, 28 and 80 code points.
const W1 = "\u1000";
const W28 = "ဂီၤလၢအဂ့ၤ နံၤလၢအဂ့ၤ ဟါလၢအဂ့ၤ";
const W80 = "ကွၢ်ဝဲဒၣ်တၢ်ဆၢကတီၢ်တကတီၢ် ဘၣ်တကတီၢ်ဒီး ပၥ်ပနီၣ်ဝဲ နံၣ်တဖၣ် ဒီး ယုၢ်န့ၢ်ဝဲ လါအမံၤ";

const SIZES = [
  [320, 568],
  [640, 480],
  [800, 500],
  [800, 600],
  [1000, 800],
] as const;

/** Types `text` as an input method delivers it: one window key-down per character. */
async function typeText(page: Page, text: string): Promise<void> {
  await page.evaluate((t) => {
    for (const key of t) window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
  }, text);
}

/**
 * The selectors of `selectors` whose element, scrolled into view, is not what the window shows at
 * its centre (something covers it), or that is missing. Empty when all can be read.
 */
function covered(page: Page, selectors: readonly string[]): Promise<string[]> {
  return page.evaluate((list) => {
    const hidden: string[] = [];
    for (const selector of list) {
      const element = document.querySelector(selector);
      if (!element) {
        hidden.push(`${selector} (missing)`);
        continue;
      }
      element.scrollIntoView({ block: "nearest", inline: "nearest" });
      const box = element.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      if (!hit || !element.contains(hit)) hidden.push(`${selector} (under ${hit?.className || hit?.tagName})`);
    }
    return hidden;
  }, selectors);
}

/** Waits until the keyboard's scale has settled on the layout, then for every selector to be readable. */
async function expectReadable(page: Page, selectors: readonly string[], at: string): Promise<void> {
  await expect.poll(() => covered(page, selectors), { timeout: 10_000, message: at }).toEqual([]);
}

describe("Dictionary Typing keeps the word card clear of the keyboard", () => {
  it.each(SIZES)("at %i x %i, for words of 1, 28 and 80 code points, wrong and done", async (width, height) => {
    const words = [W1, W28, W80];
    const page = await openWithDictionary("/dictionary/learn/", words.map((w, i) => record(`w${i}`, w)), { width, height });
    await page.waitForSelector(".dict-char-box");
    for (const word of words) {
      const at = `${width} x ${height}, ${[...word].length} code points`;
      await page.keyboard.press("Enter"); // a wrong key before completion
      await expectReadable(page, [".dict-error-msg", ".dict-char-box:first-child", ".dict-input-display"], `${at}, wrong key`);
      await typeText(page, word);
      await expectReadable(page, [".dict-complete-msg", ".dict-char-box:first-child", ".dict-input-display"], `${at}, done`);
      await page.keyboard.press("Enter");
    }
    await page.close();
  });
});

describe("Learn Typing keeps the exercise text clear of the keyboard", () => {
  // 28 and 80 code points are the expert level's two exercises; the advanced level keeps its
  // built-in exercises, the second of them 200 code points long.
  const cases = [
    ["beginner", 0],
    ["expert", 0],
    ["expert", 1],
    ["advanced", 1],
  ] as const;

  it.each(SIZES)("at %i x %i, for a drill line and texts of 28, 80 and 200 code points, wrong and done", async (width, height) => {
    const page = await openWithDictionary("/learn/", [record("a", W28), record("b", W80)], { width, height });
    await page.waitForFunction(() => document.querySelector(".dict-target-word > span")?.textContent === "\u1060");
    for (const [level, index] of cases) {
      await page.selectOption("#learn-level-select", level);
      await page.selectOption("#learn-exercise-select", String(index));
      const text = await page.$$eval(".dict-target-word > span", (spans) => spans.map((s) => s.textContent).join(""));
      const at = `${width} x ${height}, ${level} ${index + 1} (${[...text].length} code points)`;
      await page.locator("body").click({ position: { x: 1, y: height - 1 } }); // the select lets go of the focus
      await page.keyboard.press("Enter");
      await expectReadable(page, [".dict-error-msg", ".dict-target-word > span:first-child", ".dict-target-word"], `${at}, wrong key`);
      await typeText(page, text);
      await expectReadable(page, [".dict-complete-msg", ".dict-target-word > span:last-child", ".dict-target-word"], `${at}, done`);
    }
    await page.close();
  });
});

describe("the keyboard's room", () => {
  it.each([
    ["/dictionary/learn/", ".dict-keyboard-area", ".dict-keyboard-box"],
    ["/learn/", ".learn-keyboard-room", ".learn-keyboard-region"],
  ])("on %s is sized by the layout, never by the keyboard it holds", async (path, room, keyboard) => {
    // Otherwise a new scale changes the room it was fitted to, and the keyboard creeps over the
    // card for several frames after every change of the card.
    const page = await openWithDictionary(path, [record("w", W28)]);
    await page.waitForSelector(keyboard);
    const heights = await page.evaluate(
      ([roomSelector, keyboardSelector]) => {
        const measure = () => document.querySelector(roomSelector!)!.getBoundingClientRect().height;
        const before = measure();
        document.querySelector<HTMLElement>(keyboardSelector!)!.style.height = "2000px";
        return [before, measure()];
      },
      [room, keyboard],
    );
    expect(heights[1]).toBe(heights[0]);
    await page.close();
  });
});

/** Overlaps between the title and the other parts of the top bar, and parts past the window's right edge. */
function topBarFaults(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const faults: string[] = [];
    const title = document.querySelector(".page-top-title")!;
    const t = title.getBoundingClientRect();
    const parts = document.querySelectorAll(".page-top-bar .back-button, .page-top-right *");
    for (const part of parts) {
      const r = part.getBoundingClientRect();
      if (r.width === 0 || r.height === 0) continue;
      const name = part.getAttribute("class") || part.tagName;
      if (r.right > window.innerWidth + 0.5) faults.push(`${name} ends at ${r.right}`);
      if (part.contains(title) || title.contains(part)) continue;
      if (r.left < t.right && t.left < r.right && r.top < t.bottom && t.top < r.bottom) faults.push(`${name} overlaps the title`);
    }
    const hit = document.elementFromPoint(t.left + t.width / 2, t.top + t.height / 2);
    if (!hit || !title.contains(hit)) faults.push("the title is covered");
    return faults;
  });
}

describe("top bars keep their titles uncovered and their controls inside the window", () => {
  const widths = [320, 480, 639, 640, 680, 720, 740, 750, 760, 790, 800, 1000];
  it.each(["/dictionary/learn/", "/learn/"])("%s", async (path) => {
    const page = await openPage(path, { width: 320, height: 600 });
    await page.waitForSelector(".page-top-title");
    for (const width of widths) {
      await page.setViewportSize({ width, height: 600 });
      expect(await topBarFaults(page), `${path} at ${width} px`).toEqual([]);
    }
    await page.close();
  });
});
