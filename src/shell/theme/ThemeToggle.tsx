import { MoonIcon, SunIcon } from "../layout/icons";
import { toggleLabel, type Theme } from "./theme";

export function ThemeToggle({ theme, onToggle }: { theme: Theme; onToggle: () => void }) {
  return (
    <button type="button" class="theme-toggle" aria-label={toggleLabel(theme)} onClick={onToggle}>
      {theme === "dark" ? <SunIcon /> : <MoonIcon />}
    </button>
  );
}
