import { Link } from "../routing/Link";
import { ChevronLeftIcon } from "../icons";

/** The top bar's link to a screen's fixed parent: a left chevron, then the text. */
export function BackButton({ href, text }: { href: string; text: string }) {
  return (
    <Link href={href} class="back-button">
      <ChevronLeftIcon />
      <span>{text}</span>
    </Link>
  );
}
