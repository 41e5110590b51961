import type { ComponentChildren } from "preact";
import { ThemeToggle } from "../theme/ThemeToggle";
import { useTheme } from "../theme/useTheme";
import { canonicalPath } from "../routing/paths";
import { paths } from "../routing/screenPaths";
import { Footer } from "./Footer";

/**
 * The frame around every screen. It stays mounted while screens change, so
 * the theme is read once per document load.
 */
export function AppLayout({ path, children }: { path: string; children: ComponentChildren }) {
  const { theme, toggle } = useTheme();
  return (
    <div class="app-layout">
      <ThemeToggle theme={theme} onToggle={toggle} />
      <div class="app-content">{children}</div>
      {canonicalPath(path) === paths.home && <Footer />}
    </div>
  );
}
