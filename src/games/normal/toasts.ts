/**
 * A small notification store for the screen's toast area: toasts have an identity, so showing
 * one that is already up replaces it instead of stacking a copy. Newest first. Each toast closes
 * by itself after its duration; the timers come in from outside so tests can drive them.
 */

export type ToastKind = "success";

export interface ToastOptions {
  readonly id: string;
  readonly message: string;
  readonly kind: ToastKind;
  readonly durationMs: number;
}

export interface Toast {
  readonly id: string;
  readonly message: string;
  readonly kind: ToastKind;
  /** Changes whenever the toast is shown again, so a view can restart its entrance. */
  readonly serial: number;
}

export interface ToastTimers {
  setTimeout(callback: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export const browserTimers: ToastTimers = {
  setTimeout: (callback, ms) => globalThis.setTimeout(callback, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

/** How long a notice stays up unless closed earlier. */
export const DEFAULT_TOAST_DURATION_MS = 5000;

export class ToastStore {
  private toasts: readonly Toast[] = [];
  private readonly closeTimers = new Map<string, unknown>();
  private readonly listeners = new Set<() => void>();
  private serial = 0;

  constructor(private readonly timers: ToastTimers = browserTimers) {}

  /** The toasts on screen, newest first. */
  list(): readonly Toast[] {
    return this.toasts;
  }

  show({ id, message, kind, durationMs }: ToastOptions): void {
    this.cancelTimer(id);
    this.serial += 1;
    const toast: Toast = { id, message, kind, serial: this.serial };
    this.toasts = [toast, ...this.toasts.filter((shown) => shown.id !== id)];
    this.closeTimers.set(
      id,
      this.timers.setTimeout(() => this.dismiss(id), durationMs),
    );
    this.notify();
  }

  dismiss(id: string): void {
    this.cancelTimer(id);
    const remaining = this.toasts.filter((shown) => shown.id !== id);
    if (remaining.length === this.toasts.length) return;
    this.toasts = remaining;
    this.notify();
  }

  dismissAll(): void {
    for (const id of [...this.closeTimers.keys()]) this.cancelTimer(id);
    if (this.toasts.length === 0) return;
    this.toasts = [];
    this.notify();
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => {
      this.listeners.delete(listener);
    };
  }

  /** Stops every timer and forgets the listeners: the screen holding the store is gone. */
  dispose(): void {
    for (const id of [...this.closeTimers.keys()]) this.cancelTimer(id);
    this.listeners.clear();
    this.toasts = [];
  }

  private cancelTimer(id: string): void {
    if (!this.closeTimers.has(id)) return;
    this.timers.clearTimeout(this.closeTimers.get(id));
    this.closeTimers.delete(id);
  }

  private notify(): void {
    for (const listener of [...this.listeners]) listener();
  }
}
