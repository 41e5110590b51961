#pragma once

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <string_view>

#include "app/application_context.hpp"

namespace velmora {

// One command of the application's own menu: the action's name in the
// application's action map and its label.
struct AppCommand {
  std::string_view action;
  std::string_view label;
};

// In menu order. Full Screen is also F11, Close Window Ctrl+W and Quit Ctrl+Q.
// Escape is left to the page: its screens use it, and F11 leaves full screen.
inline constexpr AppCommand appCommands[] = {
    {"about", "About Velmora Typing Tutor"},
    {"full-screen", "Full Screen"},
    {"close-window", "Close Window"},
    {"quit", "Quit"},
};

// Adds the commands above to `application` with their shortcuts. `context`
// must outlive the application.
void installAppCommands(GtkApplication* application, const ApplicationContext& context);

// Turns the web view's context menu into the application's menu: of what
// WebKit offers for the clicked spot only the editing commands stay (Copy
// when text is selected; Cut, Paste, Delete and Select All in a text field),
// then the commands above, taken from `actions`. Navigation (Back, Forward,
// Reload, links), saving, media, spelling and inspection entries all go.
void replaceContextMenu(WebKitContextMenu* menu, GActionMap* actions);

}  // namespace velmora
