// The page gets no message handlers or other bridge into the host.
return typeof window.webkit === "undefined" ? true : Object.keys(window.webkit);
