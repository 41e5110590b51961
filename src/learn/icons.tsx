// Small line icons of the learning screens, drawn in the current text colour.
import type { ComponentChildren } from "preact";
import { LineIcon } from "../shell/index";

function Icon({ size, children }: { size: number; children: ComponentChildren }) {
  return <LineIcon size={size} box={16}>{children}</LineIcon>;
}

export function CheckIcon({ size = 14 }: { size?: number }) {
  return <Icon size={size}><path d="M3 8.5 6.5 12 13 4.5" /></Icon>;
}

export function RetryIcon({ size = 16 }: { size?: number }) {
  return (
    <Icon size={size}>
      <path d="M13.5 8A5.5 5.5 0 0 1 3.6 11.3" />
      <path d="M2.5 8a5.5 5.5 0 0 1 9.9-3.3" />
      <path d="M12.8 1.8v3h-3" />
      <path d="M3.2 14.2v-3h3" />
    </Icon>
  );
}

export function ChevronRightSmallIcon({ size = 14 }: { size?: number }) {
  return <Icon size={size}><path d="M6 3.5 10.5 8 6 12.5" /></Icon>;
}

export function ShuffleIcon({ size = 14 }: { size?: number }) {
  return (
    <Icon size={size}>
      <path d="M1.5 4h2.5c3.5 0 4.5 8 8 8h2.5" />
      <path d="M1.5 12h2.5c1.3 0 2.2-1.1 3-2.5M9 6.5c.8-1.4 1.7-2.5 3-2.5h2.5" />
      <path d="m12.5 2 2 2-2 2M12.5 10l2 2-2 2" />
    </Icon>
  );
}

export function ClockIcon({ size = 12 }: { size?: number }) {
  return (
    <Icon size={size}>
      <circle cx="8" cy="8" r="6.2" />
      <path d="M8 4.5V8l2.3 1.6" />
    </Icon>
  );
}

export function CheckCircleIcon({ size = 12 }: { size?: number }) {
  return (
    <Icon size={size}>
      <circle cx="8" cy="8" r="6.2" />
      <path d="m5.3 8.2 1.8 1.8 3.6-3.8" />
    </Icon>
  );
}
