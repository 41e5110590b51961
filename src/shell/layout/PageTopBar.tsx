import type { ComponentChildren } from "preact";
import { BackButton } from "./BackButton";

export interface PageTopBarProps {
  backHref: string;
  backText: string;
  title: string;
  class?: string;
  /** The screen's own right-hand side of the bar. */
  children?: ComponentChildren;
  /** A second full-width row under the back button and title (a time bar, a status strip). */
  below?: ComponentChildren;
}

/**
 * The sticky bar across the top of a screen: back button and title, then the screen's own
 * controls, and optionally a second row. The head row wraps rather than letting the controls
 * cover the title.
 */
export function PageTopBar({ backHref, backText, title, class: extra, children, below }: PageTopBarProps) {
  const head = (
    <>
      <div class="page-top-left">
        <BackButton href={backHref} text={backText} />
        <h1 class="page-top-title">{title}</h1>
      </div>
      {children !== undefined && <div class="page-top-right">{children}</div>}
    </>
  );
  const classes = ["page-top-bar", below !== undefined ? "page-top-bar-stacked" : "", extra ?? ""].filter(Boolean);
  return (
    <header class={classes.join(" ")}>
      {below === undefined ? (
        head
      ) : (
        <>
          <div class="page-top-head">{head}</div>
          {below}
        </>
      )}
    </header>
  );
}
