import type { ComponentType } from "preact";

/** One registered screen: its path (with the trailing slash) and component. */
export interface ScreenRoute {
  path: string;
  component: ComponentType;
}
