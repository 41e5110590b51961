/**
 * Splitting a word into the outputs of single key presses, the units the sea-animal game is
 * typed in. The split is greedy, longest output first, with no backtracking, so a word is cut
 * into the longest single-key outputs it starts with.
 */
import { gameKeyTexts } from "../kit/index";

/** Key outputs grouped by their first code unit, each group longest first. */
const outputsByFirstUnit: ReadonlyMap<string, readonly string[]> = (() => {
  const groups = new Map<string, string[]>();
  const longestFirst = [...gameKeyTexts].sort((a, b) => b.length - a.length);
  for (const text of longestFirst) {
    const first = text.charAt(0);
    const group = groups.get(first);
    if (group === undefined) groups.set(first, [text]);
    else group.push(text);
  }
  return groups;
})();

/**
 * The key outputs whose concatenation is `text`, or undefined when the text reaches a character
 * that starts no key output (a space, a Latin letter).
 */
export function tokenizeWord(text: string): string[] | undefined {
  const tokens: string[] = [];
  let at = 0;
  while (at < text.length) {
    const token = outputsByFirstUnit.get(text.charAt(at))?.find((output) => text.startsWith(output, at));
    if (token === undefined) return undefined;
    tokens.push(token);
    at += token.length;
  }
  return tokens;
}
