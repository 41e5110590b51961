import type { ComponentChildren } from "preact";
import { BackButton } from "./BackButton";

export interface PageTopBarProps {
  backHref: string;
  backText: string;
  title: string;
  class?: string;
  /** The screen's own right-hand side of the bar. */
  children?: ComponentChildren;
}

/** The sticky bar across the top of a screen: back button and title, then the screen's own controls. */
export function PageTopBar({ backHref, backText, title, class: extra, children }: PageTopBarProps) {
  return (
    <header class={extra ? `page-top-bar ${extra}` : "page-top-bar"}>
      <div class="page-top-left">
        <BackButton href={backHref} text={backText} />
        <h1 class="page-top-title">{title}</h1>
      </div>
      {children !== undefined && <div class="page-top-right">{children}</div>}
    </header>
  );
}
