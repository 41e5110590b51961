#pragma once

#include <gtk/gtk.h>
#include <webkit/webkit.h>

namespace velmora {

// The main window's content (a floating widget): `view`, which reloads the
// home document when its web process ends unexpectedly, and in its place a
// plain message with a Reload button when the reloaded page dies again soon
// (see CrashRecovery).
[[nodiscard]] GtkWidget* createRecoveringPage(WebKitWebView* view);

}  // namespace velmora
