import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage } from "./support/browser";

afterAll(closeBrowser);

interface Card {
  title: string;
  description: string;
  target: string;
  accent: string;
}

const lessons = "Practice with structured lessons from beginner to expert level";

const menus: { path: string; heading: string; cards: Card[] }[] = [
  {
    path: "/",
    heading: "Velmora Typing Tutor",
    cards: [
      { title: "Learn Typing", description: lessons, target: "/learn-typing/", accent: "rose" },
      {
        title: "Typing Game",
        description: "Challenge yourself with timed games and interactive typing fun",
        target: "/game/",
        accent: "amber",
      },
    ],
  },
  {
    path: "/learn-typing/",
    heading: "Learn",
    cards: [
      { title: "Learn Typing", description: lessons, target: "/learn/", accent: "blue" },
      {
        title: "Dictionary Typing",
        description: "Learn real Velmora words with English meanings",
        target: "/dictionary/learn/",
        accent: "emerald",
      },
    ],
  },
  {
    path: "/game/",
    heading: "Typing Games",
    cards: [
      {
        title: "Normal Typing Game",
        description: "Classic 60-second timed challenge with scoring and progress tracking",
        target: "/game/normal/",
        accent: "emerald",
      },
      {
        title: "Fruit Ninja Typing",
        description: "Slice flying characters by typing them before they disappear",
        target: "/game/fruit-ninja/",
        accent: "rose",
      },
      {
        title: "Dictionary Typing Game",
        description: "Type dictionary words against the clock with scoring and streaks",
        target: "/game/dictionary/",
        accent: "blue",
      },
      {
        title: "Racing Car Typing",
        description: "Race against an AI car with 4 difficulty levels",
        target: "/game/car/",
        accent: "violet",
      },
      {
        title: "Bird Typing",
        description: "Type balloon letters before birds reach the left side",
        target: "/game/bird/",
        accent: "cyan",
      },
      {
        title: "Underwater Sea Animal Typing",
        description: "Type Velmora dictionary words to catch moving sea animals",
        target: "/game/underwater/",
        accent: "blue",
      },
    ],
  },
];

/** Every screen below the home screen: its top-bar title, back text and fixed parent. */
const screens = [
  { path: "/learn-typing/", title: "Learn", back: "Home", parent: "/" },
  { path: "/learn/", title: "Learn Typing", back: "Learn Back", parent: "/learn-typing/" },
  { path: "/dictionary/learn/", title: "Dictionary Typing", back: "Back", parent: "/learn-typing/" },
  { path: "/game/", title: "Typing Games", back: "Home", parent: "/" },
  { path: "/game/normal/", title: "Normal Typing Game", back: "Games", parent: "/game/" },
  { path: "/game/dictionary/", title: "Dictionary Typing Game", back: "Games", parent: "/game/" },
  { path: "/game/car/", title: "Racing Car Typing", back: "Games", parent: "/game/" },
  { path: "/game/fruit-ninja/", title: "Fruit Ninja Typing", back: "Games", parent: "/game/" },
  { path: "/game/bird/", title: "Bird Typing", back: "Games", parent: "/game/" },
  { path: "/game/underwater/", title: "Underwater Sea Animal Typing", back: "Games", parent: "/game/" },
];

const parentHeading: Record<string, string> = { "/": "Velmora Typing Tutor", "/learn-typing/": "Learn", "/game/": "Typing Games" };

function heading(page: Page): Promise<string> {
  return page.locator("h1").first().innerText();
}

async function readCards(page: Page): Promise<Card[]> {
  return page.locator(".menu-card").evaluateAll((cards) =>
    cards.map((card) => ({
      title: card.querySelector(".menu-card-title")?.textContent ?? "",
      description: card.querySelector(".menu-card-desc")?.textContent ?? "",
      target: card.getAttribute("href") ?? "",
      accent: [...card.classList].find((c) => /^menu-card-[a-z]+$/.test(c))?.slice("menu-card-".length) ?? "",
    })),
  );
}

/** Marks the running document, so a later check can tell an in-page switch from a reload. */
async function markDocument(page: Page): Promise<void> {
  await page.evaluate(() => Object.assign(window, { e2eSameDocument: true }));
}

async function sameDocument(page: Page): Promise<boolean> {
  return page.evaluate(() => "e2eSameDocument" in window);
}

async function waitForPath(page: Page, path: string): Promise<void> {
  await page.waitForFunction((p) => window.location.pathname === p, path);
}

describe("menu screens", () => {
  it.each(menus)("$path shows its cards in order with their accents, icons and targets", async ({ path, heading: h, cards }) => {
    const page = await openPage(path);
    expect(await heading(page)).toBe(h);
    expect(await readCards(page)).toEqual(cards);
    // Each card has an icon chip of its own accent holding a 28 x 28 drawing.
    const chips = await page.locator(".menu-card").evaluateAll((all) =>
      all.map((card) => {
        const chip = card.querySelector(".menu-card-icon");
        const svg = chip?.querySelector("svg");
        return { chip: chip?.className ?? "", width: svg?.getAttribute("width"), height: svg?.getAttribute("height") };
      }),
    );
    expect(chips).toEqual(cards.map((c) => ({ chip: `menu-card-icon menu-card-icon-${c.accent}`, width: "28", height: "28" })));
    await page.close();
  });

  it.each(menus)("each card of $path opens its target inside the same document", async ({ path, cards }) => {
    const page = await openPage(path);
    await markDocument(page);
    for (const { title, target } of cards) {
      await page.locator(".menu-card", { hasText: title }).first().click();
      await waitForPath(page, target);
      if (parentHeading[target]) expect(await heading(page)).toBe(parentHeading[target]);
      await page.goBack();
      await waitForPath(page, path);
    }
    expect(await sameDocument(page)).toBe(true);
    await page.close();
  });

  it("Enter on a focused card opens its target", async () => {
    const page = await openPage("/");
    await markDocument(page);
    await page.locator(".menu-card", { hasText: "Typing Game" }).focus();
    await page.keyboard.press("Enter");
    await waitForPath(page, "/game/");
    expect(await heading(page)).toBe("Typing Games");
    expect(await sameDocument(page)).toBe(true);
    await page.close();
  });

  it("a card's accent stripe and border show only on hover", async () => {
    const page = await openPage("/");
    const card = page.locator(".menu-card-amber");
    const look = () =>
      card.evaluate((c) => ({
        stripe: getComputedStyle(c, "::before").opacity,
        border: getComputedStyle(c).borderTopColor,
      }));
    // Both change through a 0.2 s transition: wait for the end values.
    await page.mouse.move(1, 1);
    await expect.poll(look).toEqual({ stripe: "0", border: "rgb(226, 232, 240)" });
    await card.hover();
    await expect.poll(look).toEqual({ stripe: "1", border: "rgb(253, 230, 138)" });
    await page.close();
  });

  it.each(["/learn-typing", "/learn-typing/"])("%s shows the learn menu", async (path) => {
    const page = await openPage(path);
    expect(await heading(page)).toBe("Learn");
    expect((await readCards(page)).map((c) => c.title)).toEqual(["Learn Typing", "Dictionary Typing"]);
    await page.close();
  });

  it("every screen path loads the same screen without its trailing slash", async () => {
    const page = await openPage("/");
    const shown = () =>
      page.evaluate(() => ({
        heading: document.querySelector("h1")?.textContent ?? "",
        screen: document.querySelector(".app-content > *")?.className ?? "",
        title: document.title,
      }));
    for (const path of [...screens.map((s) => s.path), "/404/", "/_not-found/"]) {
      // A direct load of the bare path (the host's answer and the router's reading of it) ...
      await page.goto(new URL(path.slice(0, -1), page.url()).href);
      await page.locator(".app-content > *").first().waitFor();
      const bare = await shown();
      // ... against the screen the router shows for the path with its slash.
      await page.evaluate((p) => {
        history.pushState(null, "", p);
        dispatchEvent(new PopStateEvent("popstate"));
      }, path);
      await waitForPath(page, path);
      expect(bare, path).toEqual(await shown());
    }
    expect((await shown()).heading).toBe("404");
    await page.close();
  });

  it.each(["/no/such/screen/", "/learn-typing/extra"])("%s shows the home screen the host answers with", async (path) => {
    const page = await openPage(path);
    expect(await heading(page)).toBe("Velmora Typing Tutor");
    expect(await page.title()).toBe("Velmora Typing Tutor");
    await page.close();
  });
});

describe("top bars and back buttons", () => {
  it.each(screens)(
    "$path shows its top bar with $back leading to $parent, or the home screen while it is not built",
    async ({ path, title, back, parent }) => {
      const page = await openPage(path);
      if ((await page.locator(".brand-header").count()) > 0) {
        // Not registered: the host's answer for an unknown path is the home screen, never a placeholder.
        expect(await heading(page)).toBe("Velmora Typing Tutor");
        expect(await page.locator(".page-top-bar").count()).toBe(0);
        await page.close();
        return;
      }
      const bar = page.locator(".page-top-bar");
      expect(await bar.locator(".page-top-title").innerText()).toBe(title);
      expect(await bar.locator(".page-top-title").evaluate((e) => e.tagName)).toBe("H1");
      const button = bar.locator(".back-button");
      expect((await button.innerText()).trim()).toBe(back);
      expect(await button.locator("svg").evaluate((s) => [s.getAttribute("width"), s.getAttribute("height")])).toEqual([
        "16",
        "16",
      ]);
      expect(await bar.evaluate((e) => [getComputedStyle(e).position, getComputedStyle(e).zIndex])).toEqual(["sticky", "30"]);
      await markDocument(page);
      await button.click();
      await waitForPath(page, parent);
      expect(await sameDocument(page)).toBe(true);
      expect(await heading(page)).toBe(parentHeading[parent]);
      await page.close();
    },
  );

  it("a back button goes to the fixed parent, not to the screen shown before", async () => {
    const page = await openPage("/learn-typing/");
    // Reach the games menu from the learn menu through an ordinary link, then go back.
    await page.evaluate(() => {
      const link = document.createElement("a");
      link.href = "/game/";
      link.id = "e2e-link";
      link.textContent = "games";
      document.body.append(link);
    });
    await page.locator("#e2e-link").click();
    await waitForPath(page, "/game/");
    await page.locator(".back-button").click();
    await waitForPath(page, "/");
    expect(await heading(page)).toBe("Velmora Typing Tutor");
    await page.close();
  });
});

describe("footer", () => {
  it("shows its two lines on the home screen, with the emblem and heart hidden from assistive technology", async () => {
    const page = await openPage("/");
    const footer = page.locator(".menu-footer");
    const lines = await footer.locator(".footer-text").allInnerTexts();
    expect(lines.map((l) => l.trim())).toEqual(["Version 1.0", "Made with ❤️ in Velmora"]);
    expect(await footer.locator(".footer-version svg").getAttribute("aria-hidden")).toBe("true");
    expect(await footer.locator("span[aria-hidden=true]").innerText()).toBe("❤️");
    const box = await footer.boundingBox();
    expect(box && Math.round(box.y + box.height)).toBe(600 - 24);
    await page.close();
  });

  it("is absent on every other screen", async () => {
    const page = await openPage("/learn-typing/");
    for (const path of ["/learn-typing/", "/game/", "/404/", "/game/normal/", "/learn/", "/no/such/screen/"]) {
      await page.goto(new URL(path, page.url()).href);
      await page.locator(".app-content > *").first().waitFor();
      expect(await page.locator(".menu-footer").count(), path).toBe(0);
    }
    await page.close();
  });

  it("leaves with the home screen and returns with it", async () => {
    const page = await openPage("/");
    await page.locator(".menu-card", { hasText: "Typing Game" }).click();
    await waitForPath(page, "/game/");
    expect(await page.locator(".menu-footer").count()).toBe(0);
    await page.locator(".back-button").click();
    await waitForPath(page, "/");
    expect(await page.locator(".menu-footer").count()).toBe(1);
    await page.close();
  });
});

describe("menu layout", () => {
  const sizes = [
    { width: 800, height: 600 },
    { width: 1280, height: 800 },
    { width: 600, height: 560 },
    { width: 360, height: 640 },
  ];

  it.each(menus)("$path keeps two columns and fits the window without scrolling", async ({ path }) => {
    const page = await openPage(path);
    for (const { width, height } of sizes) {
      await page.setViewportSize({ width, height });
      await page.waitForTimeout(450); // let the entry fade-in settle
      const layout = await page.evaluate(() => {
        const root = document.scrollingElement ?? document.documentElement;
        const cards = [...document.querySelectorAll(".menu-card")].map((c) => c.getBoundingClientRect());
        const grid = document.querySelector(".menu-cards");
        return {
          scrolls: root.scrollHeight > root.clientHeight || root.scrollWidth > root.clientWidth,
          columns: grid ? getComputedStyle(grid).gridTemplateColumns.split(" ").length : 0,
          lefts: [...new Set(cards.map((c) => Math.round(c.left)))].length,
          lowest: Math.max(...cards.map((c) => c.bottom)),
          rightmost: Math.max(...cards.map((c) => c.right)),
        };
      });
      const at = `${width} x ${height}`;
      expect(layout.scrolls, at).toBe(false);
      expect(layout.columns, at).toBe(2);
      expect(layout.lefts, at).toBe(2);
      if (width >= 640) {
        // At the supported window sizes every card is fully in view.
        expect(layout.lowest, at).toBeLessThanOrEqual(height);
        expect(layout.rightmost, at).toBeLessThanOrEqual(width);
      }
    }
    await page.close();
  });

  it.each([
    { width: 800, gap: "14px", padding: "16px 12px", title: "15px", desc: "11px", chip: "44px" },
    { width: 480, gap: "10px", padding: "12px 9px", title: "13px", desc: "10px", chip: "38px" },
  ])("the games menu is tighter inside its screen at width $width", async ({ width, gap, padding, title, desc, chip }) => {
    const page = await openPage("/game/", { width, height: 700 });
    const style = await page.evaluate(() => {
      const s = (sel: string) => getComputedStyle(document.querySelector(sel)!);
      return {
        gap: s(".menu-cards").columnGap,
        padding: s(".menu-card").padding,
        title: s(".menu-card-title").fontSize,
        desc: s(".menu-card-desc").fontSize,
        chip: s(".menu-card-icon").width,
      };
    });
    expect(style).toEqual({ gap, padding, title, desc, chip });
    await page.close();
  });

  it.each([
    { width: 800, image: 84 },
    { width: 480, image: 64 },
  ])("the flag is $image px wide at window width $width and loads lazily", async ({ width, image }) => {
    const page = await openPage("/", { width, height: 700 });
    const flag = page.locator(".brand-header img");
    expect(await flag.getAttribute("alt")).toBe("Velmora Typing Tutor");
    expect(await flag.getAttribute("loading")).toBe("lazy");
    expect(await flag.getAttribute("src")).toBe("/images/karen_flag.png");
    await page.waitForFunction(() => document.querySelector<HTMLImageElement>(".brand-header img")?.complete);
    const box = await flag.evaluate((img: HTMLImageElement) => ({
      width: img.getBoundingClientRect().width,
      height: img.getBoundingClientRect().height,
      loaded: img.naturalWidth,
    }));
    expect(box.loaded).toBe(1200);
    expect(box.width).toBe(image);
    expect(box.height).toBeCloseTo((image * 698) / 1200, 0);
    await page.close();
  });
});

describe("not-found screen", () => {
  it.each(["/404", "/404/", "/_not-found/", "/404.html"])("%s shows the standard not-found view", async (path) => {
    const page = await openPage(path);
    await page.locator(".not-found-page").waitFor();
    expect(await page.title()).toBe("404: This page could not be found.");
    expect(await page.locator("h1").innerText()).toBe("404");
    expect(await page.locator("h2").innerText()).toBe("This page could not be found.");
    expect(await page.locator("a").count()).toBe(0);
    const look = await page.locator("h1").evaluate((h) => {
      const s = getComputedStyle(h);
      return [s.fontSize, s.fontWeight, s.lineHeight, s.marginRight, s.paddingRight, s.borderRightWidth, s.borderRightColor];
    });
    expect(look).toEqual(["24px", "500", "49px", "20px", "23px", "1px", "rgba(0, 0, 0, 0.3)"]);
    await page.close();
  });

  it("gives the window its own title back when the learner leaves it", async () => {
    const page = await openPage("/");
    await page.evaluate(() => {
      history.pushState(null, "", "/404/");
      dispatchEvent(new PopStateEvent("popstate"));
    });
    await page.waitForFunction(() => document.title === "404: This page could not be found.");
    await page.goBack();
    await page.waitForFunction(() => document.title === "Velmora Typing Tutor");
    expect(await heading(page)).toBe("Velmora Typing Tutor");
    await page.close();
  });
});
