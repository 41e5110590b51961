import type { ComponentChildren } from "preact";
import { PageTopBar, paths } from "../../../shell/index";

export interface GamePageProps {
  title: string;
  /** The muted line at the right of the top bar, shown from a 640 px window width. */
  subtitle?: string;
  /** The right end of the top bar instead of the subtitle (a status strip). */
  topRight?: ComponentChildren;
  /** A second row of the top bar (a time bar). */
  topBelow?: ComponentChildren;
  /** Extra classes of the page body. */
  bodyClass?: string;
  children: ComponentChildren;
}

/** The frame of a game screen: the top bar with the back link to the games menu, then the body. */
export function GamePage({ title, subtitle, topRight, topBelow, bodyClass, children }: GamePageProps) {
  const right = topRight ?? (subtitle !== undefined ? <span class="game-top-subtitle">{subtitle}</span> : undefined);
  return (
    <div class="screen-page animate-fade-in">
      <PageTopBar backHref={paths.gamesMenu} backText="Games" title={title} below={topBelow}>
        {right}
      </PageTopBar>
      <main class={bodyClass ? `page-body game-page-body ${bodyClass}` : "page-body game-page-body"}>{children}</main>
    </div>
  );
}
