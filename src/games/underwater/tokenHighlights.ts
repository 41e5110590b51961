/**
 * The colours of a word's typed and next tokens, painted as CSS highlights over one unbroken text
 * run. Splitting the word into elements per token would cut Karen clusters apart: an engine that
 * shapes each element on its own then draws a mark away from its letter, on a dotted circle.
 */
import { splitGraphemes } from "../../typing/index";
import { labelMarks } from "./labelMarks";

/** Names of the highlights the style sheet colours: `::highlight(uw-token-done)` and so on. */
type TokenHighlight = "uw-token-done" | "uw-token-next";

/** Every label's marks, by highlight. */
const marked: Record<TokenHighlight, Set<StaticRange>> = { "uw-token-done": new Set(), "uw-token-next": new Set() };

// A fresh highlight on every change: WebKit does not repaint when ranges are added to or taken
// from a highlight already registered.
function publish(name: TokenHighlight): void {
  CSS.highlights.set(name, new Highlight(...marked[name]));
}

/**
 * Marks the typed and the next part of the word held by `text` (see `labelMarks`); returns the
 * function that takes the marks away again.
 */
export function highlightTokens(text: Text, tokens: readonly string[], progress: number): () => void {
  const word = text.data;
  const { doneEnd, nextEnd } = labelMarks(splitGraphemes(word), tokens, progress);
  const marks: [TokenHighlight, StaticRange][] = [];
  const mark = (name: TokenHighlight, start: number, end: number) => {
    if (end <= start) return;
    // Static: a live range would collapse when the list of animals moves this label's element.
    const range = new StaticRange({ startContainer: text, startOffset: start, endContainer: text, endOffset: end });
    marked[name].add(range);
    marks.push([name, range]);
  };
  mark("uw-token-done", 0, doneEnd);
  mark("uw-token-next", doneEnd, nextEnd);
  for (const [name] of marks) publish(name);
  return () => {
    for (const [name, range] of marks) marked[name].delete(range);
    for (const [name] of marks) publish(name);
  };
}
