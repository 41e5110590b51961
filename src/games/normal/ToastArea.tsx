import { useEffect, useState } from "preact/hooks";
import { CheckCircleIcon, CloseIcon } from "../kit/views/icons";
import type { ToastStore } from "./toasts";

/** The screen's notices at the bottom centre, newest on top, each with a close button. */
export function ToastArea({ store }: { store: ToastStore }) {
  const [toasts, setToasts] = useState(() => store.list());
  useEffect(() => {
    setToasts(store.list());
    return store.subscribe(() => setToasts(store.list()));
  }, [store]);

  return (
    <div class="normal-game-toasts" role="status" aria-live="polite">
      {toasts.map((toast) => (
        <div key={toast.serial} class={`toast normal-game-toast normal-game-toast-${toast.kind}`}>
          <CheckCircleIcon size={18} class="normal-game-toast-icon" />
          <span class="normal-game-toast-message">{toast.message}</span>
          <button type="button" class="normal-game-toast-close" aria-label="Close" onClick={() => store.dismiss(toast.id)}>
            <CloseIcon size={14} />
          </button>
        </div>
      ))}
    </div>
  );
}
