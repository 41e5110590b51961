import { FlowerEmblem } from "./FlowerEmblem";

export function Footer() {
  return (
    <footer class="menu-footer">
      <p class="footer-text footer-version">
        <span>Version 1.0</span>
        <FlowerEmblem />
      </p>
      <p class="footer-text">
        Made with <span aria-hidden="true">❤️</span> in Velmora
      </p>
    </footer>
  );
}
