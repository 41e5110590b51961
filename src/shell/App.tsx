import { useEffect } from "preact/hooks";
import { AppLayout } from "./layout/AppLayout";
import { useCurrentPath, useInPageLinks } from "./routing/navigation";
import { findRoute, notFoundPaths } from "./routing/paths";
import { homeRoute, screenMap } from "./routing/screenMap";

const appTitle = "Velmora Typing Tutor";
const notFoundTitle = "404: This page could not be found.";

/**
 * The page: the frame, and inside it the screen of the current path. A path
 * with no screen was answered with the home document, so it shows the home
 * screen. Screens are keyed by path, so each one starts afresh when shown and
 * is unmounted (its timers and listeners with it) when left.
 */
export function App() {
  useInPageLinks();
  const path = useCurrentPath();
  const route = findRoute(screenMap, path) ?? homeRoute;
  const notFound = notFoundPaths.includes(route.path);
  useEffect(() => {
    document.title = notFound ? notFoundTitle : appTitle;
  }, [notFound]);
  const Screen = route.component;
  return (
    <AppLayout path={path}>
      <Screen key={route.path} />
    </AppLayout>
  );
}
