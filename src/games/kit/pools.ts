/**
 * Pools of key outputs found in the word list, as the character games build them: candidates
 * are tested meaning by meaning in file order, so the found list keeps the order in which each
 * candidate was first found (not the candidates' own order).
 */
import { codePointCount } from "../../typing/counting";
import { keyboardLayout } from "../../typing/keyboardLayout";
import { mapKey } from "../../typing/layoutViews";

/** The 47 unshifted printable keys of a US keyboard, row by row from the top, left to right. */
export const unshiftedKeys: readonly string[] = keyboardLayout.map((row) => row.key);

/**
 * `mapKey` of each unshifted key in key order, without outputs equal to their key ("-", "=",
 * ",", ".") and without repeats: 43 texts with the Velmora layout.
 */
export const unshiftedKeyCandidates: readonly string[] = [
  ...new Set(unshiftedKeys.map((key) => [key, mapKey(key)] as const).filter(([key, out]) => out !== key).map(([, out]) => out)),
];

/**
 * The candidates that occur (as exact code-point sequences) in at least one meaning, each once,
 * in order of first discovery: meanings in the order given, and within one meaning the
 * candidates in their own order. Callers pass trimmed, non-empty meanings in file order.
 */
export function candidatesByDiscovery(candidates: readonly string[], meanings: Iterable<string>): string[] {
  const found: string[] = [];
  const pending = new Set(candidates.filter((candidate) => candidate !== ""));
  for (const meaning of meanings) {
    if (pending.size === 0) break;
    for (const candidate of pending) {
      if (meaning.includes(candidate)) found.push(candidate);
    }
    for (const candidate of found) pending.delete(candidate);
  }
  return found;
}

/** The texts whose length in code points passes `accepts`, in the order given. */
export function textsOfLength(texts: readonly string[], accepts: (length: number) => boolean): string[] {
  return texts.filter((text) => accepts(codePointCount(text)));
}

/**
 * One list per level, each with its own length rule, falling back level by level to the
 * built-in list when the word list gave that level nothing.
 */
export function poolsByLength<Level extends string>(
  found: readonly string[],
  rules: Readonly<Record<Level, (length: number) => boolean>>,
  builtIn: Readonly<Record<Level, readonly string[]>>,
): Record<Level, readonly string[]> {
  const pools = {} as Record<Level, readonly string[]>;
  for (const level of Object.keys(rules) as Level[]) {
    const list = textsOfLength(found, rules[level]);
    pools[level] = list.length > 0 ? list : builtIn[level];
  }
  return pools;
}
