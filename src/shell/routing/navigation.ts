import { useEffect, useState } from "preact/hooks";

// The current location's path, shared by the router and the frame. In-page
// navigation pushes a history entry and tells every subscriber; the browser's
// own back/forward steps arrive as popstate.

type Listener = (pathname: string) => void;
const listeners = new Set<Listener>();

function notify(): void {
  const { pathname } = window.location;
  for (const listener of listeners) listener(pathname);
}

/** Shows the screen of a same-origin URL inside the page. */
export function navigate(url: URL): void {
  const current = window.location;
  if (url.pathname !== current.pathname || url.search !== current.search || url.hash !== current.hash) {
    window.history.pushState(null, "", url.pathname + url.search + url.hash);
  }
  notify();
}

/** The path of the current location, re-rendering on every navigation. */
export function useCurrentPath(): string {
  const [path, setPath] = useState(() => window.location.pathname);
  useEffect(() => {
    listeners.add(setPath);
    window.addEventListener("popstate", notify);
    return () => {
      listeners.delete(setPath);
      window.removeEventListener("popstate", notify);
    };
  }, []);
  return path;
}

/**
 * The in-page link target of a click, or undefined when the browser should
 * handle it itself: another button, a modifier key (new window/tab), a link
 * with a target or download, another origin, or a jump within the same page.
 */
function inPageTarget(event: MouseEvent): URL | undefined {
  if (event.defaultPrevented || event.button !== 0) return undefined;
  if (event.metaKey || event.ctrlKey || event.shiftKey || event.altKey) return undefined;
  const anchor = event.composedPath().find((node): node is HTMLAnchorElement => node instanceof HTMLAnchorElement);
  if (!anchor || !anchor.hasAttribute("href") || anchor.hasAttribute("download")) return undefined;
  if (anchor.target && anchor.target !== "_self") return undefined;
  const url = new URL(anchor.href, window.location.href);
  if (url.origin !== window.location.origin) return undefined;
  const here = window.location;
  if (url.hash && url.pathname === here.pathname && url.search === here.search) return undefined;
  return url;
}

function onDocumentClick(event: MouseEvent): void {
  const url = inPageTarget(event);
  if (!url) return;
  event.preventDefault();
  navigate(url);
}

/**
 * Makes every ordinary same-origin link of the document navigate in-page.
 * Enter on a focused link fires a click, so it is covered too.
 */
export function useInPageLinks(): void {
  useEffect(() => {
    document.addEventListener("click", onDocumentClick);
    return () => document.removeEventListener("click", onDocumentClick);
  }, []);
}
