import { afterAll, describe, expect, inject, it } from "vitest";
import { closeBrowser, openPage } from "./support/browser";
import { screenPaths } from "./support/screenPaths";

const baseUrl = inject("baseUrl");

async function get(path: string): Promise<{ status: number; headers: Headers; body: string }> {
  const response = await fetch(baseUrl + path);
  return { status: response.status, headers: response.headers, body: await response.text() };
}

afterAll(closeBrowser);

describe("documents", () => {
  it("loads the home document in Chromium, runs its script and logs no error", async () => {
    const page = await openPage("/");
    // The page script mounts the interface into #app.
    await page.waitForFunction(() => (document.getElementById("app")?.childElementCount ?? 0) > 0);
    const errors = (await page.consoleMessages()).filter((m) => m.type() === "error").map((m) => m.text());
    expect(errors).toEqual([]);
    expect((await page.pageErrors()).map(String)).toEqual([]);
    await page.close();
  });

  const home = () => get("/index.html");

  it.each(screenPaths.flatMap((p) => (p === "/" ? [p, ""] : [p, p.slice(0, -1), `${p}index.html`])))(
    "answers %j with the shared screen document",
    async (path) => {
      const answer = await get(path);
      expect(answer.status).toBe(200);
      expect(answer.headers.get("content-type")).toBe("text/html");
      expect(answer.body).toBe((await home()).body);
    },
  );

  it.each(["/learn/?x=1#top", "/game/fruit%2Dninja/", "/no/such/screen/", "/learn//"])(
    "answers %j with the home document",
    async (path) => {
      const answer = await get(path);
      expect(answer.status).toBe(200);
      expect(answer.headers.get("content-type")).toBe("text/html");
      expect(answer.body).toBe((await home()).body);
    },
  );

  it.each(["/404", "/404/", "/_not-found/"])("answers %j with the not-found document", async (path) => {
    const answer = await get(path);
    const notFound = await get("/404.html");
    expect(answer.status).toBe(200);
    expect(answer.headers.get("content-type")).toBe("text/html");
    expect(answer.body).toBe(notFound.body);
    expect(answer.body).not.toBe((await home()).body);
  });
});

describe("data files", () => {
  it.each([
    ["/englishtopwo.json", "application/json"],
    ["/fonts/Velmora-Regular.ttf", "application/font-sfnt"],
    ["/images/background.png", "image/png"],
    ["/images/karen_flag.png", "image/png"],
  ])("serves %s as %s", async (path, type) => {
    const answer = await fetch(baseUrl + path);
    expect(answer.status).toBe(200);
    expect(answer.headers.get("content-type")).toBe(type);
    expect((await answer.arrayBuffer()).byteLength).toBeGreaterThan(0);
  });

  it("serves the dictionary as a JSON array the page can fetch", async () => {
    const page = await openPage("/");
    const read = await page.evaluate(async () => {
      const response = await fetch("/englishtopwo.json");
      const records: unknown = await response.json();
      return { type: response.headers.get("content-type"), isArray: Array.isArray(records) };
    });
    expect(read).toEqual({ type: "application/json", isArray: true });
    await page.close();
  });
});

describe("headers", () => {
  it("sends Access-Control-Allow-Origin and no Content-Security-Policy on every answer", async () => {
    const home = (await get("/")).body;
    const referenced = [...home.matchAll(/(?:src|href)="(\/[^"]+)"/g)].map((m) => m[1]!);
    expect(referenced.length).toBeGreaterThan(0);
    for (const path of ["/", "/learn/", "/404", "/englishtopwo.json", "/images/karen_flag.png", ...referenced]) {
      const answer = await get(path);
      expect(answer.headers.get("access-control-allow-origin"), path).toBe(baseUrl);
      expect(answer.headers.get("content-security-policy"), path).toBeNull();
    }
  });

  it("answers the script and style sheet of the home document with their types", async () => {
    const home = (await get("/")).body;
    const script = /<script[^>]*src="([^"]+\.js)"/.exec(home)?.[1];
    const sheet = /<link[^>]*href="([^"]+\.css)"/.exec(home)?.[1];
    expect((await get(script!)).headers.get("content-type")).toBe("text/javascript");
    expect((await get(sheet!)).headers.get("content-type")).toBe("text/css");
  });

  it("answers any method with the whole asset", async () => {
    const answer = await fetch(baseUrl + "/englishtopwo.json", { method: "POST", body: "x" });
    expect(answer.status).toBe(200);
    expect(await answer.text()).toBe((await get("/englishtopwo.json")).body);
  });
});
