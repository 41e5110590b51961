/**
 * The colours of a word's typed and next tokens, painted as CSS highlights over one unbroken text
 * run. Splitting the word into elements per token would cut Karen clusters apart: an engine that
 * shapes each element on its own then draws a mark away from its letter, on a dotted circle.
 */

/** Names of the highlights the style sheet colours: `::highlight(uw-token-done)` and so on. */
export type TokenHighlight = "uw-token-done" | "uw-token-next";

/** Every label's marks, by highlight. */
const marked: Record<TokenHighlight, Set<StaticRange>> = { "uw-token-done": new Set(), "uw-token-next": new Set() };

// A fresh highlight on every change: WebKit does not repaint when ranges are added to or taken
// from a highlight already registered.
function publish(name: TokenHighlight): void {
  CSS.highlights.set(name, new Highlight(...marked[name]));
}

/** Code-unit offsets of each token boundary: 0, end of token 1, end of token 2, ... */
function tokenBoundaries(tokens: readonly string[]): number[] {
  const boundaries = [0];
  for (const token of tokens) boundaries.push((boundaries[boundaries.length - 1] as number) + token.length);
  return boundaries;
}

/**
 * Marks the tokens before `progress` of the word in `text` as typed and the token at `progress`
 * as next; returns the function that takes the marks away again.
 */
export function highlightTokens(text: Text, tokens: readonly string[], progress: number): () => void {
  const boundaries = tokenBoundaries(tokens);
  const marks: [TokenHighlight, StaticRange][] = [];
  const mark = (name: TokenHighlight, start: number, end: number) => {
    if (end <= start) return;
    // Static: a live range would collapse when the list of animals moves this label's element.
    const range = new StaticRange({ startContainer: text, startOffset: start, endContainer: text, endOffset: end });
    marked[name].add(range);
    marks.push([name, range]);
  };
  const typedEnd = boundaries[Math.min(progress, tokens.length)] as number;
  mark("uw-token-done", 0, typedEnd);
  if (progress < tokens.length) mark("uw-token-next", typedEnd, boundaries[progress + 1] as number);
  for (const [name] of marks) publish(name);
  return () => {
    for (const [name, range] of marks) marked[name].delete(range);
    for (const [name] of marks) publish(name);
  };
}
