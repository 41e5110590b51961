import type { Page } from "playwright-core";
import { afterAll, describe, expect, it } from "vitest";
import { closeBrowser, openPage } from "./support/browser";

afterAll(closeBrowser);

describe("documents", () => {
  it.each([
    { path: "/", title: "Velmora Typing Tutor" },
    { path: "/404/", title: "404: This page could not be found." },
  ])("$path carries the shared metadata and the title $title", async ({ path, title }) => {
    const page = await openPage(path);
    const meta = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      charset: document.characterSet,
      description: document.querySelector<HTMLMetaElement>('meta[name="description"]')?.content,
      viewport: document.querySelector<HTMLMetaElement>('meta[name="viewport"]')?.content,
    }));
    expect(meta).toEqual({
      lang: "en",
      charset: "UTF-8",
      description: "Offline Velmora Unicode typing tutor",
      viewport: "width=device-width, initial-scale=1",
    });
    expect(await page.title()).toBe(title);
    await page.close();
  });
});

describe("frame", () => {
  it.each([
    { width: 800, height: 600 },
    { width: 1280, height: 800 },
  ])("is exactly the window's height at $width x $height and never scrolls as a whole", async ({ width, height }) => {
    const page = await openPage("/game/", { width, height });
    const frame = await page.evaluate(() => {
      const sizeOf = (e: Element) => Math.round(e.getBoundingClientRect().height);
      const html = document.documentElement;
      return {
        html: sizeOf(html),
        body: sizeOf(document.body),
        layout: sizeOf(document.querySelector(".app-layout")!),
        overflow: [getComputedStyle(html).overflowY, getComputedStyle(document.body).overflowY],
        scrolls: html.scrollHeight > html.clientHeight,
      };
    });
    expect(frame).toEqual({ html: height, body: height, layout: height, overflow: ["hidden", "hidden"], scrolls: false });
    await page.close();
  });

  it("stays mounted while screens change", async () => {
    const page = await openPage("/");
    await page.evaluate(() => Object.assign(window, { e2eFrame: document.querySelector(".app-layout") }));
    await page.locator(".menu-card", { hasText: "Learn Typing" }).click();
    await page.waitForFunction(() => location.pathname === "/learn-typing/");
    await page.locator(".back-button").click();
    await page.waitForFunction(() => location.pathname === "/");
    const same = await page.evaluate(
      () => (window as unknown as { e2eFrame: Element }).e2eFrame === document.querySelector(".app-layout"),
    );
    expect(same).toBe(true);
    await page.close();
  });

  it("mounts a screen afresh each time it is shown", async () => {
    const page = await openPage("/game/");
    await page.evaluate(() => Object.assign(window, { e2eScreen: document.querySelector(".screen-page") }));
    await page.locator(".back-button").click();
    await page.waitForFunction(() => location.pathname === "/");
    await page.locator(".menu-card", { hasText: "Typing Game" }).click();
    await page.waitForFunction(() => location.pathname === "/game/");
    const fresh = await page.evaluate(() => {
      const before = (window as unknown as { e2eScreen: Element }).e2eScreen;
      const now = document.querySelector(".screen-page");
      return now !== null && now !== before && !before.isConnected;
    });
    expect(fresh).toBe(true);
    await page.close();
  });

  it("leaves links to other origins, new windows and modified clicks to the browser", async () => {
    const page = await openPage("/");
    const prevented = await page.evaluate(() => {
      const results: Record<string, boolean> = {};
      const cases: [string, string, MouseEventInit, string?][] = [
        ["other origin", "https://example.org/", {}],
        ["new window", "/game/", {}, "_blank"],
        ["ctrl click", "/game/", { ctrlKey: true }],
        ["middle button", "/game/", { button: 1 }],
        ["in-page", "/game/", {}],
      ];
      for (const [name, href, init, target] of cases) {
        const link = document.createElement("a");
        link.href = href;
        if (target) link.target = target;
        document.body.append(link);
        const event = new MouseEvent("click", { bubbles: true, cancelable: true, ...init });
        // Stop the browser's own navigation after the page's handlers have had their say.
        document.addEventListener("click", (e) => {
          results[name] = e.defaultPrevented;
          e.preventDefault();
        }, { once: true });
        link.dispatchEvent(event);
        link.remove();
      }
      return results;
    });
    expect(prevented).toEqual({
      "other origin": false,
      "new window": false,
      "ctrl click": false,
      "middle button": false,
      "in-page": true,
    });
    await page.close();
  });
});

describe("background and fonts", () => {
  async function background(page: Page): Promise<Record<string, string>> {
    return page.evaluate(() => {
      const s = getComputedStyle(document.body);
      return {
        image: s.backgroundImage,
        size: s.backgroundSize,
        position: s.backgroundPosition,
        repeat: s.backgroundRepeat,
        attachment: s.backgroundAttachment,
      };
    });
  }

  it("draws the background picture under the theme's overlay", async () => {
    const page = await openPage("/");
    await page.waitForFunction(() => document.documentElement.hasAttribute("data-theme"));
    const light = await background(page);
    expect(light.image).toMatch(/^linear-gradient\(rgba\(248, 250, 252, 0\.58\).*url\("[^"]*\/images\/background\.png"\)$/);
    expect(light.size).toMatch(/^cover/);
    expect(light.position).toMatch(/^50% 50%/);
    expect(light.repeat).toMatch(/^no-repeat/);
    expect(light.attachment).toMatch(/^fixed/);
    await page.locator(".theme-toggle").click();
    await page.waitForFunction(() => document.documentElement.getAttribute("data-theme") === "dark");
    expect((await background(page)).image).toMatch(/^linear-gradient\(rgba\(2, 6, 23, 0\.7\)/);
    await page.close();
  });

  it("loads the Karen font for the shared font class, with the metric-matched fallback behind it", async () => {
    const page = await openPage("/");
    const fonts = await page.evaluate(async () => {
      const probe = document.createElement("span");
      probe.className = "karen-font";
      probe.textContent = "\u1000";
      document.body.append(probe);
      const loaded = await document.fonts.load('16px velmoraFont', "\u1000");
      const faces = [...document.fonts].map((f) => ({
        family: f.family.replace(/"/g, ""),
        display: f.display,
        ascent: f.ascentOverride,
        descent: f.descentOverride,
        lineGap: f.lineGapOverride,
        // Not in the DOM typings yet.
        size: (f as FontFace & { sizeAdjust?: string }).sizeAdjust,
      }));
      return {
        family: getComputedStyle(probe).fontFamily,
        loaded: loaded.map((f) => f.status),
        faces,
        interface: getComputedStyle(document.body).fontFamily,
      };
    });
    expect(fonts.family).toBe('velmoraFont, "velmoraFont Fallback"');
    expect(fonts.loaded).toEqual(["loaded"]);
    expect(fonts.faces).toEqual(
      expect.arrayContaining([
        expect.objectContaining({ family: "velmoraFont", display: "swap" }),
        expect.objectContaining({
          family: "velmoraFont Fallback",
          ascent: "72.81%",
          descent: "22.99%",
          lineGap: "18.4%",
          size: "108.51%",
        }),
      ]),
    );
    expect(fonts.interface).toBe('Inter, system-ui, -apple-system, BlinkMacSystemFont, "Segoe UI", sans-serif');
    await page.close();
  });
});
