// The normal game's text box and its buttons: focus after Copy and Clear, input-method
// compositions, and growing with the text. The word list is withheld and Math.random fixed, so the
// game shows built-in text 1 ("က ခ ဂ ...": "u", Space, "c" ...).
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage } from "./support/browser";

afterAll(closeBrowser);

const KA = "\u1000";

async function openRunningGame(): Promise<Page> {
  const page = await openPage("/");
  await page.route("**/englishtopwo.json", (route) => route.fulfill({ status: 404, body: "" }));
  await page.addInitScript(() => {
    Math.random = () => 0;
  });
  await page.goto(new URL("/game/normal/", page.url()).href);
  await page.getByRole("button", { name: "Start Game" }).click();
  await page.waitForSelector(".normal-game-textbox");
  return page;
}

const box = (page: Page) => page.locator(".normal-game-textbox");

describe("the normal game's text box", () => {
  it.each(["Clear", "Copy"])("%s lets go of the focus, so Enter does not press it again", async (name) => {
    const page = await openRunningGame();
    await page.keyboard.press("u");
    await page.getByRole("button", { name }).click();
    expect(await page.evaluate(() => document.activeElement === document.body)).toBe(true);
    if (name === "Clear") expect(await box(page).inputValue()).toBe("");
    // The next key of the text, then Enter, which the panel leaves to the window.
    await page.keyboard.press(name === "Clear" ? "u" : "Space");
    await page.keyboard.press("Enter");
    expect(await box(page).inputValue()).toBe(name === "Clear" ? KA : `${KA} `);
    await page.close();
  });

  it("converts a composition once, when it is committed", async () => {
    const page = await openRunningGame();
    await box(page).focus();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Input.imeSetComposition", { text: "a", selectionStart: 1, selectionEnd: 1 });
    await cdp.send("Input.imeSetComposition", { text: "ab", selectionStart: 2, selectionEnd: 2 });
    expect(await box(page).inputValue()).toBe("ab");
    await cdp.send("Input.insertText", { text: "ab" });
    await expect.poll(() => box(page).inputValue()).toBe("\u1066\u1018");
    await page.close();
  });

  it.each([
    ["the box loses the focus", (page: Page) => box(page).blur()],
    ["the box takes committed text", (page: Page) => page.keyboard.insertText("u")],
  ])("hears the window's keys again after a composition that never ends, once %s", async (_name, end) => {
    const page = await openRunningGame();
    await box(page).focus();
    await box(page).dispatchEvent("compositionstart");
    await page.keyboard.press("x");
    expect(await page.textContent("[data-figure=errors]")).toBe("0 errors");
    await end(page);
    await box(page).blur();
    await page.keyboard.press("x"); // a wrong key, now heard
    expect(await page.textContent("[data-figure=errors]")).toBe("1 errors");
    await page.close();
  });

  it("grows with its text up to its cap and back, without measuring itself on each key", async () => {
    const page = await openRunningGame(); // 800 x 600: the compact panel, one row, at most 88 px
    const height = () => box(page).evaluate((b) => b.getBoundingClientRect().height);
    const oneRow = await height();
    await page.evaluate(() => {
      const read = Object.getOwnPropertyDescriptor(Element.prototype, "scrollHeight")!;
      const counter = window as unknown as { layoutReads: number };
      counter.layoutReads = 0;
      Object.defineProperty(Element.prototype, "scrollHeight", {
        get(this: Element) {
          counter.layoutReads += 1;
          return read.get!.call(this);
        },
      });
    });
    for (const key of ["u", "Space", "c", "Space"]) await page.keyboard.press(key);
    expect(await page.evaluate(() => (window as unknown as { layoutReads: number }).layoutReads)).toBe(0);

    await box(page).focus();
    await page.keyboard.insertText("uk ".repeat(100));
    await expect.poll(height).toBe(88);
    await page.getByRole("button", { name: "Clear" }).click();
    await expect.poll(height).toBe(oneRow);
    await page.close();
  });
});
