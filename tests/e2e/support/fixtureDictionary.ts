import type { Page } from "playwright-core";
import { openPage, type OpenPageOptions } from "./browser";

/** A word-list record with the given Karen meaning; the other members do not matter to the screens. */
export function record(word: string, meaning: string) {
  return { word, verb: "n", meaning, const: "", source: "test fixture" };
}

/** Opens `path` with the word list answered by `records` instead of the shipped file. */
export async function openWithDictionary(path: string, records: readonly unknown[], options: OpenPageOptions = {}): Promise<Page> {
  const page = await openPage("/", options);
  await page.route("**/englishtopwo.json", (route) =>
    route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(records) }),
  );
  await page.goto(new URL(path, page.url()).href);
  return page;
}
