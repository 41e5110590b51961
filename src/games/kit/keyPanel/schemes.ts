/**
 * The two colour schemes of the keyboard panel and the status strip, as data. The views hand
 * these values to their style sheet as custom properties, so a scheme is one record here and no
 * rule in the style sheet names a scheme.
 */
export type KeyPanelSchemeName = "sky" | "cyan";

export interface KeyPanelScheme {
  readonly header: string;
  readonly panel: { readonly border: string; readonly background: string; readonly headerColour: string };
  readonly cap: { readonly border: string; readonly fill: string };
  readonly hint: { readonly border: string; readonly fill: string; readonly text: string; readonly ring: string };
  readonly blank: { readonly border: string; readonly fill: string };
  readonly space: { readonly border: string; readonly fill: string; readonly text: string };
  readonly strip: {
    readonly radius: string;
    readonly border: string;
    readonly background: string;
    readonly maxWidth: string;
    /** From a 1536 px window width. */
    readonly maxWidthWide: string;
    /** Chips wrap onto further rows, instead of keeping to one row. */
    readonly wraps: boolean;
    /** Chip text size from a 1536 px window width. */
    readonly chipTextWide: string;
    readonly chip: { readonly fill: string; readonly label: string; readonly value: string };
    readonly trackHeight: string;
    readonly trackHeightWide: string;
    readonly track: string;
    /** The bar's fill while more than 30 % of the time is left. */
    readonly bar: string;
  };
}

export const keyPanelSchemes: Readonly<Record<KeyPanelSchemeName, KeyPanelScheme>> = {
  sky: {
    header: "Velmora Keyboard",
    panel: { border: "#7dd3fc", background: "#47bce9", headerColour: "#e0f2fe" },
    cap: { border: "#bae6fd", fill: "rgba(255, 255, 255, 0.85)" },
    hint: { border: "#0ea5e9", fill: "#7dd3fc", text: "#0f172a", ring: "rgba(14, 165, 233, 0.2)" },
    blank: { border: "#bae6fd", fill: "rgba(255, 255, 255, 0.8)" },
    space: { border: "#bae6fd", fill: "rgba(255, 255, 255, 0.9)", text: "#94a3b8" },
    strip: {
      radius: "8px",
      border: "#bae6fd",
      background: "rgba(255, 255, 255, 0.9)",
      maxWidth: "620px",
      maxWidthWide: "760px",
      wraps: false,
      chipTextWide: "11px",
      chip: { fill: "#f0f9ff", label: "#0284c7", value: "#0369a1" },
      trackHeight: "2px",
      trackHeightWide: "4px",
      track: "#e0f2fe",
      bar: "#0ea5e9",
    },
  },
  cyan: {
    header: "Velmora Keyboard \u2022 Esc = Skip",
    panel: { border: "#67e8f9", background: "#43c0ee", headerColour: "#cffafe" },
    cap: { border: "#a5f3fc", fill: "rgba(255, 255, 255, 0.9)" },
    hint: { border: "#0891b2", fill: "#67e8f9", text: "#083344", ring: "rgba(8, 145, 178, 0.24)" },
    blank: { border: "#a5f3fc", fill: "rgba(255, 255, 255, 0.85)" },
    space: { border: "#a5f3fc", fill: "rgba(255, 255, 255, 0.95)", text: "#64748b" },
    strip: {
      radius: "12px",
      border: "#a5f3fc",
      background: "rgba(255, 255, 255, 0.92)",
      maxWidth: "980px",
      maxWidthWide: "980px",
      wraps: true,
      chipTextWide: "10px",
      chip: { fill: "#ecfeff", label: "#0e7490", value: "#155e75" },
      trackHeight: "4px",
      trackHeightWide: "4px",
      track: "#cffafe",
      bar: "#06b6d4",
    },
  },
};

/** The panel's colours as custom properties of its root element. */
export function panelStyle(scheme: KeyPanelScheme): Record<string, string> {
  return {
    "--kp-border": scheme.panel.border,
    "--kp-background": scheme.panel.background,
    "--kp-header": scheme.panel.headerColour,
    "--kp-cap-border": scheme.cap.border,
    "--kp-cap-fill": scheme.cap.fill,
    "--kp-hint-border": scheme.hint.border,
    "--kp-hint-fill": scheme.hint.fill,
    "--kp-hint-text": scheme.hint.text,
    "--kp-hint-ring": scheme.hint.ring,
    "--kp-blank-border": scheme.blank.border,
    "--kp-blank-fill": scheme.blank.fill,
    "--kp-space-border": scheme.space.border,
    "--kp-space-fill": scheme.space.fill,
    "--kp-space-text": scheme.space.text,
  };
}

/** The strip's colours and sizes as custom properties of its root element. */
export function stripStyle(scheme: KeyPanelScheme): Record<string, string> {
  const strip = scheme.strip;
  return {
    "--gss-radius": strip.radius,
    "--gss-border": strip.border,
    "--gss-background": strip.background,
    "--gss-max-width": strip.maxWidth,
    "--gss-max-width-wide": strip.maxWidthWide,
    "--gss-wrap": strip.wraps ? "wrap" : "nowrap",
    "--gss-chip-text-wide": strip.chipTextWide,
    "--gss-chip-fill": strip.chip.fill,
    "--gss-chip-label": strip.chip.label,
    "--gss-chip-value": strip.chip.value,
    "--gss-track-height": strip.trackHeight,
    "--gss-track-height-wide": strip.trackHeightWide,
    "--gss-track": strip.track,
    "--gss-bar": strip.bar,
  };
}
