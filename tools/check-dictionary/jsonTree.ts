/**
 * A strict JSON (RFC 8259) reader that keeps what JSON.parse throws away: the order of an object's
 * members, members that occur twice, and where each value starts in the text. The dictionary
 * checker needs all three to name a malformed record and member precisely.
 */

export type JsonNode =
  | { readonly kind: "string"; readonly offset: number; readonly value: string }
  | { readonly kind: "number"; readonly offset: number; readonly value: number }
  | { readonly kind: "boolean"; readonly offset: number; readonly value: boolean }
  | { readonly kind: "null"; readonly offset: number }
  | { readonly kind: "array"; readonly offset: number; readonly items: readonly JsonNode[] }
  | { readonly kind: "object"; readonly offset: number; readonly members: readonly JsonMember[] };

export interface JsonMember {
  readonly name: string;
  readonly value: JsonNode;
}

/** Deeper nesting than this is refused instead of exhausting the call stack. */
const MAX_DEPTH = 256;

export class JsonSyntaxError extends Error {
  constructor(
    message: string,
    readonly offset: number,
  ) {
    super(message);
  }
}

/** 1-based line and column (in UTF-16 units) of an offset in the text. */
export function lineAndColumn(text: string, offset: number): { line: number; column: number } {
  let line = 1;
  let lineStart = 0;
  for (let i = 0; i < offset && i < text.length; i++) {
    if (text.charCodeAt(i) === 0x0a) {
      line++;
      lineStart = i + 1;
    }
  }
  return { line, column: offset - lineStart + 1 };
}

const NUMBER = /-?(?:0|[1-9][0-9]*)(?:\.[0-9]+)?(?:[eE][+-]?[0-9]+)?/y;
const ESCAPES: Readonly<Record<string, string>> = {
  '"': '"',
  "\\": "\\",
  "/": "/",
  b: "\b",
  f: "\f",
  n: "\n",
  r: "\r",
  t: "\t",
};

/** Parses the whole text as one JSON value; throws JsonSyntaxError at the first fault. */
export function parseJsonTree(text: string): JsonNode {
  let pos = 0;

  const fail = (message: string, at = pos): never => {
    throw new JsonSyntaxError(message, at);
  };
  const describe = (at: number): string =>
    at >= text.length ? "the end of the text" : `${JSON.stringify(text[at])}`;

  const skipSpace = (): void => {
    for (;;) {
      const c = text.charCodeAt(pos);
      if (c === 0x20 || c === 0x09 || c === 0x0a || c === 0x0d) pos++;
      else return;
    }
  };

  const expect = (char: string): void => {
    if (text[pos] !== char) fail(`expected ${JSON.stringify(char)} but found ${describe(pos)}`);
    pos++;
  };

  const parseString = (): string => {
    const start = pos;
    expect('"');
    let out = "";
    let chunkStart = pos;
    for (;;) {
      if (pos >= text.length) fail("unterminated string", start);
      const c = text.charCodeAt(pos);
      if (c === 0x22) {
        out += text.slice(chunkStart, pos);
        pos++;
        return out;
      }
      if (c < 0x20) fail(`unescaped control character U+${hex(c)} in a string`);
      if (c !== 0x5c) {
        pos++;
        continue;
      }
      out += text.slice(chunkStart, pos);
      const escape = text[pos + 1];
      if (escape === "u") {
        const digits = text.slice(pos + 2, pos + 6);
        if (!/^[0-9a-fA-F]{4}$/.test(digits)) fail("bad \\u escape");
        out += String.fromCharCode(parseInt(digits, 16));
        pos += 6;
      } else if (escape !== undefined && escape in ESCAPES) {
        out += ESCAPES[escape];
        pos += 2;
      } else {
        fail(`bad escape \\${escape ?? ""}`);
      }
      chunkStart = pos;
    }
  };

  const parseValue = (depth: number): JsonNode => {
    if (depth > MAX_DEPTH) fail("nesting is too deep");
    skipSpace();
    const offset = pos;
    const c = text[pos];
    if (c === '"') return { kind: "string", offset, value: parseString() };
    if (c === "[") {
      pos++;
      const items: JsonNode[] = [];
      skipSpace();
      if (text[pos] === "]") {
        pos++;
        return { kind: "array", offset, items };
      }
      for (;;) {
        items.push(parseValue(depth + 1));
        skipSpace();
        if (text[pos] === ",") {
          pos++;
          continue;
        }
        if (text[pos] !== "]") fail(`expected "," or "]" after an array item but found ${describe(pos)}`);
        pos++;
        return { kind: "array", offset, items };
      }
    }
    if (c === "{") {
      pos++;
      const members: JsonMember[] = [];
      skipSpace();
      if (text[pos] === "}") {
        pos++;
        return { kind: "object", offset, members };
      }
      for (;;) {
        skipSpace();
        if (text[pos] !== '"') fail(`expected a member name but found ${describe(pos)}`);
        const name = parseString();
        skipSpace();
        expect(":");
        members.push({ name, value: parseValue(depth + 1) });
        skipSpace();
        if (text[pos] === ",") {
          pos++;
          continue;
        }
        if (text[pos] !== "}") fail(`expected "," or "}" after a member but found ${describe(pos)}`);
        pos++;
        return { kind: "object", offset, members };
      }
    }
    for (const [word, node] of [
      ["true", { kind: "boolean", offset, value: true }],
      ["false", { kind: "boolean", offset, value: false }],
      ["null", { kind: "null", offset }],
    ] as const) {
      if (text.startsWith(word, pos)) {
        pos += word.length;
        return node;
      }
    }
    NUMBER.lastIndex = pos;
    const number = NUMBER.exec(text);
    if (number && number[0] !== "" && number[0] !== "-") {
      pos += number[0].length;
      return { kind: "number", offset, value: Number(number[0]) };
    }
    return fail(`expected a value but found ${describe(pos)}`);
  };

  const root = parseValue(0);
  skipSpace();
  if (pos < text.length) fail(`unexpected ${describe(pos)} after the end of the value`);
  return root;
}

export function hex(codeUnitOrPoint: number): string {
  return codeUnitOrPoint.toString(16).toUpperCase().padStart(4, "0");
}
