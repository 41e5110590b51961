import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { dictionaryFigures } from "./dictionaryFigures";
import { parseJsonTree } from "./jsonTree";
import { formatProblem, validateDictionary, type Problem } from "./validateDictionary";

const encode = (text: string): Uint8Array => new TextEncoder().encode(text);

type Fields = Record<string, unknown>;
const record = (word: string, meaning: string, extra: Fields = {}): Fields => ({
  word,
  verb: "n",
  meaning,
  const: "",
  source: "Test list",
  ...extra,
});
const file = (...records: unknown[]): string => JSON.stringify(records, null, 2);
const good = record("aback", "လၧခဲၫ့");

describe("validateDictionary", () => {
  it("accepts a well-formed file, empty meanings and an empty array included", () => {
    expect(validateDictionary(encode(file(good, record("able", ""), record("a,one", "လၧၫ့ ကဒုၩ"))))).toMatchObject({
      ok: true,
      recordCount: 3,
    });
    expect(validateDictionary(encode("[]"))).toMatchObject({ ok: true, recordCount: 0 });
  });

  // Each malformed file is named by record, member and fault.
  it.each<[string, string, Partial<Problem>]>([
    ["a byte-order mark", "\uFEFF" + file(good), { message: expect.stringContaining("byte-order mark") }],
    ["invalid JSON", '[{"word": "a",}]', { message: expect.stringMatching(/not valid JSON.*line 1, column 15/) }],
    ["an object at the top level", JSON.stringify({ records: [] }), { message: expect.stringContaining("an object at the top level") }],
    ["a record that is not an object", file(good, "able"), { record: 1, message: "is a string, not an object" }],
    ["a missing member", file(good, { word: "able", verb: "a", meaning: "ၥ့ၪ", source: "x" }), { record: 1, word: "able", member: "const", message: "is missing" }],
    ["an extra member", file(record("able", "ၥ့ၪ", { note: "x" })), { record: 0, word: "able", member: "note" }],
    ["a member given twice", '[{"word":"able","verb":"a","meaning":"ၥ့ၪ","const":"","source":"x","meaning":"x"}]', { record: 0, member: "meaning", message: "occurs more than once" }],
    ["a non-string member", file(record("able", "ၥ့ၪ", { verb: 3 })), { record: 0, word: "able", member: "verb", message: "is a number, not a string" }],
    ["members out of order", '[{"word":"able","meaning":"ၥ့ၪ","verb":"a","const":"","source":"x"}]', { record: 0, member: "meaning", message: expect.stringContaining("out of order") }],
    ["an empty word", file(good, record("", "ၥ့ၪ")), { record: 1, word: "", member: "word", message: "is empty" }],
    ["a word that is not printable ASCII", file(record("café", "ၥ့ၪ")), { member: "word", message: expect.stringContaining("U+00E9 at position 3") }],
    ["a word of 36 characters", file(record("x".repeat(36), "ၥ့ၪ")), { member: "word", message: expect.stringContaining("36 characters") }],
    ["a meaning with a leading space", file(record("able", " ၥ့ၪ")), { member: "meaning", message: "starts with white space (U+0020)" }],
    ["a meaning with a trailing line feed", file(record("able", "ၥ့ၪ\n")), { member: "meaning", message: "ends with white space (U+000A)" }],
    ["a meaning with a no-break space inside", file(record("able", "ၥ့\u00A0ၪ")), { member: "meaning", message: expect.stringContaining("U+00A0 at position 2") }],
    ["a meaning with a tab inside", file(record("able", "ၥ့\tၪ")), { member: "meaning", message: expect.stringContaining("U+0009") }],
    ["a non-empty const", file(record("able", "ၥ့ၪ", { const: "x" })), { member: "const", message: "must be empty" }],
    ["a code point outside the BMP", file(record("able", "ၥ😀")), { member: "meaning", message: expect.stringContaining("U+1F600 at position 1, outside the Basic Multilingual Plane") }],
    ["a missing comma between records", '[{"word":"a"}\n{"word":"b"}]', { message: expect.stringMatching(/expected "," or "]" after an array item but found "\{" \(line 2, column 1\)/) }],
    ["a meaning with Latin text", file(record("able", "ၥ့ၪ able")), { member: "meaning", message: expect.stringContaining("U+0061 at position 4; a meaning holds only") }],
    ["a record naming another source", file(good, record("able", "ၥ့ၪ", { source: "another list" })), { record: 1, member: "source", message: expect.stringContaining('is "another list"; every record names the same source') }],
    ["an unpaired surrogate", '[{"word":"able","verb":"a","meaning":"\\ud800","const":"","source":"x"}]', { member: "meaning", message: expect.stringContaining("unpaired surrogate U+D800") }],
  ])("names %s", (_name, text, expected) => {
    const result = validateDictionary(encode(text));
    expect(result.ok).toBe(false);
    if (result.ok) return;
    expect(result.problems).toContainEqual(expect.objectContaining(expected));
  });

  it("refuses bytes that are not UTF-8", () => {
    const result = validateDictionary(new Uint8Array([0x5b, 0x22, 0xff, 0x22, 0x5d]));
    expect(result).toEqual({ ok: false, problems: [{ message: "is not valid UTF-8 text" }] });
  });

  it("reports every faulty record with its line, not just the first", () => {
    const result = validateDictionary(encode(file(record("", "ၥ"), good, record("able", " ၥ"))));
    expect(result.ok).toBe(false);
    if (result.ok) return;
    expect(result.problems.map((p) => formatProblem("list.json", p))).toEqual([
      'list.json: record 0 (word "") at line 2, member "word": is empty',
      'list.json: record 2 (word "able") at line 16, member "meaning": starts with white space (U+0020)',
    ]);
  });
});

describe("parseJsonTree", () => {
  it("keeps member order and repeated members that JSON.parse would merge", () => {
    const tree = parseJsonTree('{"b": 1, "a": [true, null], "b": "x"}');
    expect(tree.kind === "object" && tree.members.map((m) => m.name)).toEqual(["b", "a", "b"]);
  });

  it.each(["", "[1,]", "[01]", '"\\x"', '"a\nb"', "[1] 2", "[".repeat(300) + "]".repeat(300)])(
    "refuses %j",
    (text) => {
      expect(() => parseJsonTree(text)).toThrow();
    },
  );
});

describe("dictionaryFigures", () => {
  it("counts records, usable records, distinct meanings and key-by-key meanings", () => {
    const figures = dictionaryFigures([
      record("two", "ခံ"),
      record("two", " ခံ "), // same trimmed meaning
      record("empty", ""),
      record("one", "တၢ"), // U+1062 is typed by no single key
      { word: "broken" }, // no meaning: skipped, never fatal
    ]);
    expect(figures).toMatchObject({
      records: 5,
      usableRecords: 3,
      emptyMeanings: 2,
      distinctMeanings: 2,
      singleKeyRecords: 2,
      singleKeyDistinct: 1,
      dictionaryTypingRecords: 3,
    });
  });

  it("marks the pools that fall back to built-in content", () => {
    const figures = dictionaryFigures([]);
    expect(figures.learnLevels.filter((level) => level.builtIn).map((level) => level.level)).toEqual([
      "intermediate",
      "advanced",
      "expert",
    ]);
    expect(figures.games.find((pool) => pool.label === "Normal typing game")?.builtIn).toBe(true);
  });
});

describe("check-dictionary command", () => {
  const root = resolve(import.meta.dirname, "../..");
  const dir = mkdtempSync(join(tmpdir(), "check-dictionary-"));
  afterAll(() => rmSync(dir, { recursive: true, force: true }));
  const run = (path: string) =>
    spawnSync(process.execPath, ["tools/run-ts.mjs", "tools/check-dictionary/main.ts", path], {
      cwd: root,
      encoding: "utf8",
    });

  it("passes the shipped word list and prints its figures", () => {
    const result = run("assets/englishtopwo.json");
    expect(result.stderr).toBe("");
    expect(result.status).toBe(0);
    expect(result.stdout).toMatch(/^englishtopwo\.json: well formed\n\s+records\s+14\n/);
    expect(result.stdout).toContain("Dictionary Typing");
  }, 60_000);

  it("fails on a malformed file and names the record and member", () => {
    const path = join(dir, "bad.json");
    writeFileSync(path, file(good, record("abandon", "အီၪ ", { verb: null })));
    const result = run(path);
    expect(result.status).toBe(1);
    expect(result.stderr).toContain('bad.json: record 1 (word "abandon") at line 9, member "verb": is a null, not a string');
    expect(result.stderr).toContain('record 1 (word "abandon") at line 9, member "meaning": ends with white space (U+0020)');
  }, 60_000);
});
