import { describe, expect, it } from "vitest";
import {
  distinctMeanings,
  keyOutputsPresent,
  poolOrBuiltIn,
  readDictionary,
  trimmedMeaning,
  usableRecords,
  type DictionaryFailure,
  type DictionaryFetch,
} from "./dictionary";
import { startDictionaryRead, type DictionaryState } from "./useDictionary";

const answer =
  (body: string, status = 200): DictionaryFetch =>
  async () =>
    new Response(body, { status });

describe("readDictionary", () => {
  it("reads the records of a JSON array", async () => {
    const records = [{ word: "aback", verb: "adv", meaning: "\u101C\u1067\u1001\u1032\u106B\u1037", const: "", source: "s" }];
    expect(await readDictionary(answer(JSON.stringify(records)))).toEqual({ ok: true, records });
  });

  it("asks for /englishtopwo.json", async () => {
    const asked: string[] = [];
    await readDictionary(async (path) => {
      asked.push(path);
      return new Response("[]");
    });
    expect(asked).toEqual(["/englishtopwo.json"]);
  });

  it.each<[string, DictionaryFetch, boolean]>([
    ["an empty array is a read with no records", answer("[]"), true],
    ["a byte-order mark before the array is tolerated", answer("\uFEFF[]"), true],
    ["an object at the top level fails", answer('{"records": []}'), false],
    ["a string at the top level fails", answer('"[]"'), false],
    ["null fails", answer("null"), false],
    ["invalid JSON fails", answer("[{"), false],
    ["an empty file fails", answer(""), false],
    ["a missing file (404) fails", answer("[]", 404), false],
    ["a server error fails", answer("[]", 500), false],
    ["a rejected request fails", () => Promise.reject(new TypeError("Load failed")), false],
    ["a fetch that throws at once fails", () => { throw new Error("no fetch"); }, false],
    [
      "a body that cannot be read fails",
      async () => ({ ok: true, text: () => Promise.reject(new Error("aborted")) }),
      false,
    ],
  ])("%s", async (_name, fetchImpl, ok) => {
    const read = await readDictionary(fetchImpl);
    expect(read.ok).toBe(ok);
    if (read.ok) expect(read.records).toEqual([]);
  });
});

describe("readDictionary failures", () => {
  const parseMessage = (text: string): string => {
    try {
      JSON.parse(text);
    } catch (error) {
      return (error as Error).message;
    }
    throw new Error("parsed");
  };

  // Screens that report a failure need the status or the error's own message; an error without
  // a message leaves both out, so the screen falls back to its own wording.
  it.each<[string, DictionaryFetch, DictionaryFailure]>([
    ["a missing file gives its status", answer("[]", 404), { status: 404 }],
    ["a server error gives its status", answer("[]", 503), { status: 503 }],
    ["invalid JSON gives the parser's message", answer("[{"), { message: parseMessage("[{") }],
    ["a top level that is no array says so", answer("{}"), { message: "Dictionary data is not a list of records" }],
    ["a rejected request gives its message", () => Promise.reject(new TypeError("Load failed")), { message: "Load failed" }],
    ["an error without a message gives nothing", () => Promise.reject(new Error("")), {}],
    ["a rejection that is no error gives nothing", () => Promise.reject(42), {}],
    ["an unsuccessful answer without a status gives nothing", async () => ({ ok: false, text: async () => "" }), {}],
  ])("%s", async (_name, fetchImpl, failure) => {
    expect(await readDictionary(fetchImpl)).toEqual({ ok: false, failure });
  });
});

describe("trimmedMeaning", () => {
  it.each<[string, unknown, string]>([
    ["a plain meaning", { meaning: "\u1000\u102D" }, "\u1000\u102D"],
    ["inner spaces stay", { meaning: " \u1000 \u1001 " }, "\u1000 \u1001"],
    ["U+FEFF, tabs and line terminators at both ends", { meaning: "\uFEFF\t\u1000\r\n\u2028" }, "\u1000"],
    ["no-break, ideographic and next-line spaces", { meaning: "\u00A0\u3000\u1000\u0085\u2003" }, "\u1000"],
    ["white space only", { meaning: " \n\uFEFF " }, ""],
    ["a missing meaning", { word: "a" }, ""],
    ["a number", { meaning: 12 }, ""],
    ["null meaning", { meaning: null }, ""],
    ["an array meaning", { meaning: ["\u1000"] }, ""],
    ["a record that is a string", "\u1000", ""],
    ["a record that is null", null, ""],
    ["a record that is an array", ["\u1000"], ""],
  ])("%s", (_name, record, meaning) => {
    expect(trimmedMeaning(record)).toBe(meaning);
  });
});

const records: unknown[] = [
  { word: "b", verb: "n", meaning: "\u1001", const: "", source: "s" },
  { word: "empty", meaning: "" },
  { word: "a", verb: 3, meaning: " \u1000\u102D " },
  "not a record",
  { word: "again", meaning: "\u1001" },
  { word: "c", meaning: "\u1000\u102D" },
  null,
  { meaning: "\u1012\u1039\u1013 \u1001" },
];

describe("usableRecords", () => {
  it("keeps records with a non-empty trimmed meaning, in file order, with missing members empty", () => {
    expect(usableRecords(records)).toEqual([
      { word: "b", verb: "n", meaning: "\u1001", const: "", source: "s" },
      { word: "a", verb: "", meaning: " \u1000\u102D ", const: "", source: "" },
      { word: "again", verb: "", meaning: "\u1001", const: "", source: "" },
      { word: "c", verb: "", meaning: "\u1000\u102D", const: "", source: "" },
      { word: "", verb: "", meaning: "\u1012\u1039\u1013 \u1001", const: "", source: "" },
    ]);
  });

  it("gives nothing for no records", () => {
    expect(usableRecords([])).toEqual([]);
  });
});

describe("distinctMeanings", () => {
  it("keeps each trimmed meaning at its first occurrence", () => {
    expect(distinctMeanings(records)).toEqual(["\u1001", "\u1000\u102D", "\u1012\u1039\u1013 \u1001"]);
  });
});

describe("keyOutputsPresent", () => {
  const meanings = distinctMeanings(records);

  it("keeps outputs found inside some meaning, once each, in the given order", () => {
    const outputs = ["\u102D", "\u1001", "\u1012\u1039\u1013", "\u1069", "\u102D", " "];
    expect(keyOutputsPresent(outputs, meanings)).toEqual(["\u102D", "\u1001", "\u1012\u1039\u1013", " "]);
  });

  it("never finds an output across two meanings", () => {
    expect(keyOutputsPresent(["\u1001\u1000"], meanings)).toEqual([]);
    expect(keyOutputsPresent(["\u1001\u0000\u1000"], meanings)).toEqual([]);
  });

  it("finds nothing without meanings", () => {
    expect(keyOutputsPresent(["\u1000", ""], [])).toEqual([]);
  });
});

describe("poolOrBuiltIn", () => {
  const builtIn = ["\u1000\u102D"];

  it("keeps a pool the word list filled and takes the built-in pool for an empty one", () => {
    const fromList = ["\u1001"];
    expect(poolOrBuiltIn(fromList, builtIn)).toBe(fromList);
    expect(poolOrBuiltIn([], builtIn)).toBe(builtIn);
  });
});

describe("startDictionaryRead", () => {
  const deferred = (): { fetchImpl: DictionaryFetch; finish: (body: string) => void } => {
    let finish: (body: string) => void = () => undefined;
    const fetchImpl: DictionaryFetch = () =>
      new Promise((resolve) => {
        finish = (body) => resolve(new Response(body));
      });
    return { fetchImpl, finish: (body) => finish(body) };
  };
  const settle = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

  it("delivers the records once the read completes", async () => {
    const delivered: DictionaryState[] = [];
    const { fetchImpl, finish } = deferred();
    startDictionaryRead((state) => delivered.push(state), fetchImpl);
    finish('[{"meaning": "\u1000"}]');
    await settle();
    expect(delivered).toEqual([{ status: "ready", records: [{ meaning: "\u1000" }] }]);
  });

  it("delivers a failure as failed with no records", async () => {
    const delivered: DictionaryState[] = [];
    const { fetchImpl, finish } = deferred();
    startDictionaryRead((state) => delivered.push(state), fetchImpl);
    finish("{}");
    await settle();
    expect(delivered).toEqual([
      { status: "failed", records: [], failure: { message: "Dictionary data is not a list of records" } },
    ]);
  });

  it("drops a read that completes after its screen was left", async () => {
    const delivered: DictionaryState[] = [];
    const { fetchImpl, finish } = deferred();
    const cancel = startDictionaryRead((state) => delivered.push(state), fetchImpl);
    cancel();
    finish("[]");
    await settle();
    expect(delivered).toEqual([]);
  });
});
