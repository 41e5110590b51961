import { chromium, type Browser, type Page } from "playwright-core";
import { inject } from "vitest";

export interface OpenPageOptions {
  /** Viewport width in CSS pixels; 800 when omitted (the window's inner width). */
  width?: number;
  /** Viewport height in CSS pixels; 600 when omitted. */
  height?: number;
  /** The system colour-scheme preference the page sees; "light" when omitted. */
  colorScheme?: "light" | "dark";
  /** Local storage entries present before any page script runs. */
  localStorage?: Readonly<Record<string, string>>;
  /** The user's locale the page sees (number formats and the like); the browser's own when omitted. */
  locale?: string;
}

// Debian's Chromium: the browser builds that `playwright install` fetches are
// not available here.
const CHROMIUM = "/usr/bin/chromium";
const CHROMIUM_ARGS = [
  "--no-sandbox",
  "--disable-background-networking",
  "--disable-gpu",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
];

let shared: Promise<Browser> | undefined;

function browser(): Promise<Browser> {
  shared ??= chromium.launch({ executablePath: CHROMIUM, headless: true, args: CHROMIUM_ARGS });
  return shared;
}

/**
 * Opens `path` (e.g. "/learn/") of the loopback server in a fresh browser
 * context (its own storage) and resolves once the page has loaded. Closing the
 * page discards its context.
 */
export async function openPage(path: string, options: OpenPageOptions = {}): Promise<Page> {
  const baseUrl = inject("baseUrl");
  const context = await (await browser()).newContext({
    viewport: { width: options.width ?? 800, height: options.height ?? 600 },
    colorScheme: options.colorScheme ?? "light",
    locale: options.locale,
    // Seeded once for the context, so a reload sees what the page itself stored.
    storageState: {
      cookies: [],
      origins: [
        {
          origin: baseUrl,
          localStorage: Object.entries(options.localStorage ?? {}).map(([name, value]) => ({ name, value })),
        },
      ],
    },
  });
  const page = await context.newPage();
  page.once("close", () => void context.close().catch(() => undefined));
  await page.goto(baseUrl + path, { waitUntil: "load" });
  return page;
}

/** Closes the shared browser; call it from afterAll in each test file. */
export async function closeBrowser(): Promise<void> {
  const current = shared;
  shared = undefined;
  if (current) await (await current).close();
}
