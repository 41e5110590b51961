/**
 * The word list's file format, checked strictly: UTF-8 without a byte-order mark; a JSON array
 * of objects with exactly the string members word, verb, meaning, const, source in that order;
 * `word` printable ASCII, 1 to 35 characters; `meaning` made of Myanmar-block characters, the
 * plain space and a little ASCII punctuation, without white space at either end; `const` empty;
 * one `source` for every record; every text in the Basic Multilingual Plane. Each fault is named by record (array index, counted from 0, and its line) and member.
 */
import { hex, JsonSyntaxError, lineAndColumn, parseJsonTree, type JsonNode } from "./jsonTree";

export const MEMBER_ORDER = ["word", "verb", "meaning", "const", "source"] as const;
export const MAX_WORD_LENGTH = 35;

export interface Problem {
  /** Array index of the record, counted from 0; absent for faults of the whole file. */
  readonly record?: number;
  /** Line of the text on which the record starts. */
  readonly line?: number;
  /** The record's `word` when it is a string. */
  readonly word?: string;
  readonly member?: string;
  readonly message: string;
}

export type Validation =
  | { readonly ok: true; readonly text: string; readonly recordCount: number }
  | { readonly ok: false; readonly problems: readonly Problem[] };

const UTF8_BOM = [0xef, 0xbb, 0xbf];
/** What the screens trim from a meaning's ends: Unicode white space and U+FEFF. */
const TRIMMED = /[\p{White_Space}\uFEFF]/u;
/** The ASCII punctuation that Karen meanings use besides the Myanmar block and the space. */
const MEANING_PUNCTUATION = ". [ ] - @ : ; ' ( ) & /";
const MEANING_CHARACTER = /^[\u1000-\u109F .[\]\-@:;'()&/]$/u;

function kindName(node: JsonNode): string {
  return node.kind === "array" || node.kind === "object" ? `an ${node.kind}` : `a ${node.kind}`;
}

function describeCodePoint(cp: number): string {
  return `U+${hex(cp)}`;
}

/** The first fault of a text's code points: an unpaired surrogate or one outside the BMP. */
function planeFault(value: string): string | undefined {
  let position = 0;
  for (let i = 0; i < value.length; i++, position++) {
    const unit = value.charCodeAt(i);
    if (unit < 0xd800 || unit > 0xdfff) continue;
    const next = value.charCodeAt(i + 1);
    if (unit <= 0xdbff && next >= 0xdc00 && next <= 0xdfff) {
      const cp = value.codePointAt(i) ?? unit;
      return `contains ${describeCodePoint(cp)} at position ${position}, outside the Basic Multilingual Plane`;
    }
    return `contains an unpaired surrogate ${describeCodePoint(unit)} at position ${position}`;
  }
  return undefined;
}

function wordFaults(word: string): string[] {
  if (word === "") return ["is empty"];
  const faults: string[] = [];
  const bad = [...word].findIndex((ch) => ch < " " || ch > "~");
  if (bad >= 0) {
    const cp = [...word][bad]?.codePointAt(0) ?? 0;
    faults.push(`contains ${describeCodePoint(cp)} at position ${bad}, which is not printable ASCII`);
  }
  if (word.length > MAX_WORD_LENGTH) {
    faults.push(`is ${word.length} characters long; at most ${MAX_WORD_LENGTH} are allowed`);
  }
  return faults;
}

function meaningFaults(meaning: string): string[] {
  const chars = [...meaning];
  if (chars.length === 0) return [];
  const faults: string[] = [];
  const first = chars[0] ?? "";
  const last = chars[chars.length - 1] ?? "";
  if (TRIMMED.test(first)) faults.push(`starts with white space (${describeCodePoint(first.codePointAt(0) ?? 0)})`);
  if (TRIMMED.test(last)) faults.push(`ends with white space (${describeCodePoint(last.codePointAt(0) ?? 0)})`);
  const inner = chars.findIndex((ch, i) => i > 0 && i < chars.length - 1 && ch !== " " && TRIMMED.test(ch));
  if (inner >= 0) {
    const cp = chars[inner]?.codePointAt(0) ?? 0;
    faults.push(`contains white space other than the plain space: ${describeCodePoint(cp)} at position ${inner}`);
  }
  const foreign = chars.findIndex((ch) => !MEANING_CHARACTER.test(ch) && !TRIMMED.test(ch));
  if (foreign >= 0) {
    const cp = chars[foreign]?.codePointAt(0) ?? 0;
    faults.push(
      `contains ${describeCodePoint(cp)} at position ${foreign}; a meaning holds only Myanmar-block characters (U+1000 to U+109F), spaces and the punctuation ${MEANING_PUNCTUATION}`,
    );
  }
  return faults;
}

function stringMember(node: JsonNode, name: string): string | undefined {
  if (node.kind !== "object") return undefined;
  const value = node.members.find((m) => m.name === name)?.value;
  return value?.kind === "string" ? value.value : undefined;
}

const sourceOf = (node: JsonNode): string | undefined => stringMember(node, "source");

function wordOf(node: JsonNode): { word?: string } {
  const word = stringMember(node, "word");
  return word === undefined ? {} : { word };
}

function recordProblems(node: JsonNode, index: number, line: number): Problem[] {
  if (node.kind !== "object") {
    return [{ record: index, line, message: `is ${kindName(node)}, not an object` }];
  }
  const where = { record: index, line, ...wordOf(node) };
  const problems: Problem[] = [];
  const add = (member: string | undefined, message: string): void => {
    problems.push({ ...where, ...(member === undefined ? {} : { member }), message });
  };

  const seen = new Set<string>();
  for (const { name, value } of node.members) {
    if (!(MEMBER_ORDER as readonly string[]).includes(name)) {
      add(name, `is not a member of the format (${MEMBER_ORDER.join(", ")})`);
      continue;
    }
    if (seen.has(name)) {
      add(name, "occurs more than once");
      continue;
    }
    seen.add(name);
    if (value.kind !== "string") {
      add(name, `is ${kindName(value)}, not a string`);
      continue;
    }
    const plane = planeFault(value.value);
    if (plane) add(name, plane);
    const faults =
      name === "word"
        ? wordFaults(value.value)
        : name === "meaning"
          ? meaningFaults(value.value)
          : name === "const" && value.value !== ""
            ? ["must be empty"]
            : [];
    for (const fault of faults) add(name, fault);
  }
  for (const name of MEMBER_ORDER) {
    if (!seen.has(name)) add(name, "is missing");
  }
  const present = node.members.map((m) => m.name).filter((name, i, all) => seen.has(name) && all.indexOf(name) === i);
  const expected = MEMBER_ORDER.filter((name) => seen.has(name));
  const misplaced = present.findIndex((name, i) => name !== expected[i]);
  if (misplaced >= 0) {
    add(present[misplaced], `is out of order: the members are ${present.join(", ")}; the order is ${MEMBER_ORDER.join(", ")}`);
  }
  return problems;
}

/** Checks the bytes of a dictionary file against the format. */
export function validateDictionary(bytes: Uint8Array): Validation {
  if (UTF8_BOM.every((b, i) => bytes[i] === b)) {
    return { ok: false, problems: [{ message: "starts with a byte-order mark (EF BB BF); save it as UTF-8 without BOM" }] };
  }
  let text: string;
  try {
    text = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true }).decode(bytes);
  } catch {
    return { ok: false, problems: [{ message: "is not valid UTF-8 text" }] };
  }
  let root: JsonNode;
  try {
    root = parseJsonTree(text);
  } catch (error) {
    if (!(error instanceof JsonSyntaxError)) throw error;
    const { line, column } = lineAndColumn(text, error.offset);
    return { ok: false, problems: [{ line, message: `is not valid JSON: ${error.message} (line ${line}, column ${column})` }] };
  }
  if (root.kind !== "array") {
    return { ok: false, problems: [{ message: `has ${kindName(root)} at the top level, not an array of records` }] };
  }
  const problems: Problem[] = [];
  // Lines are counted once for all records rather than from the start for each.
  let line = 1;
  let scanned = 0;
  // The list comes from one source: a record naming another is a merge that needs attention.
  let firstSource: string | undefined;
  root.items.forEach((item, index) => {
    for (; scanned < item.offset; scanned++) if (text.charCodeAt(scanned) === 0x0a) line++;
    problems.push(...recordProblems(item, index, line));
    const source = sourceOf(item);
    if (source === undefined) return;
    if (firstSource === undefined) firstSource = source;
    else if (source !== firstSource) {
      problems.push({
        record: index,
        line,
        ...wordOf(item),
        member: "source",
        message: `is ${JSON.stringify(source)}; every record names the same source as the first: ${JSON.stringify(firstSource)}`,
      });
    }
  });
  return problems.length > 0 ? { ok: false, problems } : { ok: true, text, recordCount: root.items.length };
}

/** One problem as a line of text: where (record, line, word, member), then what is wrong. */
export function formatProblem(fileName: string, problem: Problem): string {
  const parts: string[] = [];
  if (problem.record !== undefined) {
    const word = problem.word === undefined ? "" : ` (word ${JSON.stringify(problem.word.slice(0, 40))})`;
    parts.push(`record ${problem.record}${word} at line ${problem.line ?? "?"}`);
  }
  if (problem.member !== undefined) parts.push(`member "${problem.member}"`);
  const where = parts.length > 0 ? ` ${parts.join(", ")}:` : "";
  return `${fileName}:${where} ${problem.message}`;
}
