import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ToastStore, type ToastOptions } from "./toasts";

const done: ToastOptions = { id: "done", message: "Great job! Exercise completed.", kind: "success", durationMs: 5000 };
const other: ToastOptions = { id: "other", message: "Other", kind: "success", durationMs: 5000 };

describe("toast store", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("never stacks a toast with itself and puts the newest on top", () => {
    const store = new ToastStore();
    store.show(done);
    store.show(other);
    store.show(done);
    expect(store.list().map((toast) => toast.id)).toEqual(["done", "other"]);
  });

  it("closes a toast 5 s after it was last shown", () => {
    const store = new ToastStore();
    store.show(done);
    vi.advanceTimersByTime(3000);
    store.show(done);
    vi.advanceTimersByTime(4999);
    expect(store.list()).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(store.list()).toHaveLength(0);
  });

  it("dismisses everything at once and tells its listeners", () => {
    const store = new ToastStore();
    const listener = vi.fn();
    store.subscribe(listener);
    store.show(done);
    store.show(other);
    store.dismissAll();
    expect(store.list()).toEqual([]);
    expect(listener).toHaveBeenCalledTimes(3);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("leaves no timer running once disposed", () => {
    const store = new ToastStore();
    const listener = vi.fn();
    store.subscribe(listener);
    store.show(done);
    store.dispose();
    expect(vi.getTimerCount()).toBe(0);
    vi.advanceTimersByTime(10_000);
    expect(listener).toHaveBeenCalledTimes(1);
  });
});
