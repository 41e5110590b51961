import type { AnchorHTMLAttributes } from "preact";

export type LinkProps = AnchorHTMLAttributes<HTMLAnchorElement> & { href: string };

/**
 * A link to a screen. It is an ordinary anchor: the frame's document-level
 * click handling shows the target inside the page.
 */
export function Link(props: LinkProps) {
  return <a {...props} />;
}
