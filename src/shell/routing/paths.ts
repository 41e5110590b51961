import type { ScreenRoute } from "./ScreenRoute";

/** Paths at which the not-found screen is shown (the not-found document's own paths). */
export const notFoundPaths: readonly string[] = ["/404/", "/_not-found/"];

/** The path with its percent-escapes decoded once, as the host reads it; a malformed escape leaves it as it is. */
function decodedPath(pathname: string): string {
  try {
    return decodeURIComponent(pathname);
  } catch {
    return pathname;
  }
}

/**
 * The canonical form of a screen path: decoded once ("/le%61rn/" is "/learn/"), with exactly one
 * trailing slash, so "/learn-typing" and "/learn-typing/" name the same screen. A document's file
 * name counts as its folder ("/learn/index.html" is "/learn/"), and the not-found document's
 * "/404.html" as "/404/".
 */
export function canonicalPath(pathname: string): string {
  const decoded = decodedPath(pathname);
  let path = decoded.startsWith("/") ? decoded : `/${decoded}`;
  if (path === "/404.html") return "/404/";
  if (path.endsWith("/index.html")) path = path.slice(0, -"index.html".length);
  return path.endsWith("/") ? path : `${path}/`;
}

/**
 * The route that shows `pathname`, or undefined when no registered screen has
 * that path. The host answers every such path with the home document, so the
 * caller shows the home screen then.
 */
export function findRoute(routes: readonly ScreenRoute[], pathname: string): ScreenRoute | undefined {
  const path = canonicalPath(pathname);
  return routes.find((route) => route.path === path);
}
