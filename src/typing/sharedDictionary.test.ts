import { afterEach, describe, expect, it, vi } from "vitest";

/** A fresh copy of the module (its shared read starts empty) with `fetch` answering as given. */
async function freshModule(answers: readonly (() => Response)[]) {
  vi.resetModules();
  let calls = 0;
  vi.stubGlobal("fetch", async () => {
    const answer = answers[Math.min(calls, answers.length - 1)]!;
    calls++;
    return answer();
  });
  const module = await import("./sharedDictionary");
  return { ...module, calls: () => calls };
}

const list = () => new Response('[{"word":"able","meaning":"x"}]', { status: 200 });
const missing = () => new Response("", { status: 404 });

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("readDictionaryOnce", () => {
  it("fetches and parses the list once, and every caller gets the same records", async () => {
    const { readDictionaryOnce, calls } = await freshModule([list]);
    const [first, second] = await Promise.all([readDictionaryOnce(), readDictionaryOnce()]);
    const third = await readDictionaryOnce();
    expect(calls()).toBe(1);
    expect(first.ok && second.ok && third.ok).toBe(true);
    if (first.ok && third.ok) expect(third.records).toBe(first.records);
  });

  it("reads again after a failure", async () => {
    const { readDictionaryOnce, calls } = await freshModule([missing, list]);
    expect((await readDictionaryOnce()).ok).toBe(false);
    expect((await readDictionaryOnce()).ok).toBe(true);
    expect(calls()).toBe(2);
  });
});

describe("memoOnRecords", () => {
  it("builds once per records list", async () => {
    const { memoOnRecords } = await import("./sharedDictionary");
    const build = vi.fn((records: readonly unknown[]) => records.length);
    const pool = memoOnRecords(build);
    const records = [1, 2];
    expect(pool(records)).toBe(2);
    expect(pool(records)).toBe(2);
    expect(pool([1])).toBe(1);
    expect(build).toHaveBeenCalledTimes(2);
  });
});
