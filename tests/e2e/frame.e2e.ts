// The frame around the screens: the top bar's blur, screen paths written with percent-escapes,
// and the menus in short windows next to the footer and the theme toggle.
import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage } from "./support/browser";

afterAll(closeBrowser);

interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

const overlaps = (a: Box, b: Box) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

/**
 * The boxes of the menu cards as far as they are in view (the menu area clips what it scrolls), and
 * the boxes of `selector`, once the entry fade-in has ended.
 */
async function boxes(page: Page, selector: string): Promise<{ cards: Box[]; others: Box[] }> {
  await page.waitForTimeout(450);
  return page.evaluate((other) => {
    const box = (e: Element) => {
      const { left, top, right, bottom } = e.getBoundingClientRect();
      return { left, top, right, bottom };
    };
    const area = box(document.querySelector(".menu-page")!);
    const inView = (b: Box) => ({ ...b, top: Math.max(b.top, area.top), bottom: Math.min(b.bottom, area.bottom) });
    return {
      cards: [...document.querySelectorAll(".menu-card")].map(box).map(inView),
      others: [...document.querySelectorAll(other)].map(box),
    };
  }, selector);
}

describe("frame", () => {
  it("blurs what scrolls under the top bar with the standard property, not only the prefixed one", async () => {
    const page = await openPage("/game/");
    expect(await page.locator(".page-top-bar").evaluate((bar) => getComputedStyle(bar).backdropFilter)).toBe("blur(16px)");
    await page.close();
  });

  it.each([
    ["/le%61rn/", "Learn Typing"],
    ["/dictionary/le%61rn/", "Dictionary Typing"],
    ["/game%2F", "Typing Games"],
  ])("shows the screen a percent-encoded path names: %s", async (path, title) => {
    const page = await openPage(path);
    expect(await page.locator("h1").first().innerText()).toBe(title);
    await page.close();
  });
});

describe("menus in short windows", () => {
  it.each([
    ["/", 800, 520],
    ["/", 800, 400],
    ["/learn-typing/", 800, 400],
    ["/game/", 800, 520],
    ["/game/", 640, 420],
  ])("%s at %i x %i scrolls to every card, and nothing lies over a card in view", async (path, width, height) => {
    const page = await openPage(path, { width, height });
    await page.waitForTimeout(450);
    const hidden = await page.evaluate(() => {
      const faults: string[] = [];
      for (const card of document.querySelectorAll(".menu-card")) {
        card.scrollIntoView({ block: "nearest" });
        for (const part of card.querySelectorAll(".menu-card-title, .menu-card-desc")) {
          const r = part.getBoundingClientRect();
          // Both ends of the line, just inside it.
          for (const x of [r.left + 2, r.right - 2]) {
            const hit = document.elementFromPoint(x, r.top + r.height / 2);
            if (!hit || !card.contains(hit)) faults.push(`${part.textContent} (under ${hit?.className || hit?.tagName})`);
          }
        }
      }
      return faults;
    });
    expect(hidden).toEqual([]);
    await page.close();
  });

  it.each([
    [800, 600],
    [800, 520],
    [800, 400],
    [360, 640],
    [360, 480],
  ])("the home footer stays clear of the cards at %i x %i", async (width, height) => {
    const page = await openPage("/", { width, height });
    const { cards, others } = await boxes(page, ".menu-footer");
    expect(others).toHaveLength(1);
    expect(cards.filter((card) => overlaps(card, others[0]!))).toEqual([]);
    await page.close();
  });

  it.each([
    ["/game/", 800, 600],
    ["/game/", 1280, 800],
    ["/learn-typing/", 800, 600],
  ])("the theme toggle stays clear of the cards of %s at %i x %i", async (path, width, height) => {
    const page = await openPage(path, { width, height });
    const { cards, others } = await boxes(page, ".theme-toggle");
    expect(cards.filter((card) => overlaps(card, others[0]!))).toEqual([]);
    // All in view without scrolling at these sizes.
    expect(Math.max(...cards.map((card) => card.bottom))).toBeLessThanOrEqual(height);
    await page.close();
  });
});
