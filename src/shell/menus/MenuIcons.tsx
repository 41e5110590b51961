import type { ComponentChildren } from "preact";
import type { MenuIcon } from "./menuCards";

// Line drawings of the menu cards, 28 x 28 in the chip's accent colour.

function Icon({ children }: { children: ComponentChildren }) {
  return (
    <svg width="28" height="28" viewBox="0 0 28 28" fill="none" stroke="currentColor" stroke-width="1.8"
      stroke-linecap="round" stroke-linejoin="round" aria-hidden="true" focusable="false">
      {children}
    </svg>
  );
}

const drawings: Record<MenuIcon, ComponentChildren> = {
  page: (
    <>
      <rect x="6" y="3.5" width="16" height="21" rx="2.5" />
      <path d="M10 10h8M10 14h8M10 18h5" />
    </>
  ),
  checkSquare: (
    <>
      <rect x="4.5" y="4.5" width="19" height="19" rx="4.5" />
      <path d="m9.5 14.2 3 3 6-6.7" />
    </>
  ),
  openBook: (
    <>
      <path d="M14 8.5C11.6 6.6 8 6 4 6.6v15c4-.6 7.6 0 10 1.9 2.4-1.9 6-2.5 10-1.9v-15c-4-.6-7.6 0-10 1.9Z" />
      <path d="M14 8.5v15M7 11.5c1.8-.2 3.4 0 4.6.6M7 15.5c1.8-.2 3.4 0 4.6.6" />
    </>
  ),
  clock: (
    <>
      <circle cx="14" cy="14" r="10" />
      <path d="M14 8.5V14l3.8 2.4" />
    </>
  ),
  fruitSlice: (
    <>
      <path d="M18.7 9a7.5 7.5 0 0 0-11.7 9.3Z" />
      <path d="M21 11.8a7.5 7.5 0 0 1-11.7 9.3Z" />
      <path d="M12.4 6.3c.1-1.5 1-2.6 2.5-3.1" />
      <path d="M4.2 22.8 6.6 20.9M21.4 9.1l2.4-1.9" />
    </>
  ),
  bookStar: (
    <>
      <path d="M7 4h15.5v20H7a2.5 2.5 0 0 1-2.5-2.5v-15A2.5 2.5 0 0 1 7 4Z" />
      <path d="M4.5 21.5A2.5 2.5 0 0 1 7 19h15.5" />
      <path d="m13.5 7.6 1.2 2.5 2.7.4-2 1.9.5 2.7-2.4-1.3-2.4 1.3.5-2.7-2-1.9 2.7-.4Z" />
    </>
  ),
  carSpark: (
    <>
      <path d="M3.5 19.5v-3.8c0-.8.6-1.4 1.4-1.6l2.3-.5 2.6-4a2 2 0 0 1 1.7-.9h6.3a2 2 0 0 1 1.6.8l3 4.1 1.4.3c.9.2 1.5.9 1.5 1.8v3.8" />
      <path d="M3.5 19.5h2.4M12 19.5h4M22.1 19.5h2.4M7.3 14h14" />
      <circle cx="9" cy="19.5" r="2.4" />
      <circle cx="19" cy="19.5" r="2.4" />
      <path d="M23.5 3v3.6M21.7 4.8h3.6" />
    </>
  ),
  balloonBird: (
    <>
      <ellipse cx="9" cy="9.5" rx="5" ry="6" />
      <path d="m8 15.6 1 1.2 1-1.2" />
      <path d="M9 16.8c-1.4 1.6 1.2 3.1 0 4.8-.9 1.2-.4 2.3.3 3.2" />
      <path d="M14.5 13.5c1.8-2.6 4.2-2.9 5.9-.2 1.7-2.7 4.1-2.4 5.9.2" />
    </>
  ),
  fishBubbles: (
    <>
      <path d="M3.5 16.5c2.6-4 6.2-5.6 9.8-5.3 2.5.2 4.6 1.5 6.2 3.5l3.8-3v9.6l-3.8-3c-1.6 2-3.7 3.3-6.2 3.5-3.6.3-7.2-1.3-9.8-5.3Z" />
      <circle cx="8.5" cy="15.6" r="0.9" fill="currentColor" stroke="none" />
      <circle cx="19.5" cy="6.5" r="1.6" />
      <circle cx="23" cy="3.6" r="1.1" />
    </>
  ),
};

export function MenuIconDrawing({ icon }: { icon: MenuIcon }) {
  return <Icon>{drawings[icon]}</Icon>;
}
