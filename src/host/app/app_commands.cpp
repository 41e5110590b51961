#include "app/app_commands.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/about_dialog.hpp"

namespace velmora {

namespace {

constexpr std::array keptEditingActions = {
    WEBKIT_CONTEXT_MENU_ACTION_CUT,        WEBKIT_CONTEXT_MENU_ACTION_COPY,
    WEBKIT_CONTEXT_MENU_ACTION_PASTE,      WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT,
    WEBKIT_CONTEXT_MENU_ACTION_DELETE,     WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL,
};

bool isKeptEditingItem(WebKitContextMenuItem* item) {
  return std::ranges::find(keptEditingActions, webkit_context_menu_item_get_stock_action(item)) !=
         keptEditingActions.end();
}

// What the actions work on; owned by the application object.
struct CommandTarget {
  GtkApplication* application;
  const ApplicationContext& context;
};

GtkWindow* activeWindow(gpointer target) {
  return gtk_application_get_active_window(static_cast<CommandTarget*>(target)->application);
}

// The main window, also while the About dialog has the focus.
GtkWindow* mainWindow(gpointer target) {
  GList* windows = gtk_application_get_windows(static_cast<CommandTarget*>(target)->application);
  for (GList* node = windows; node != nullptr; node = node->next) {
    if (GTK_IS_APPLICATION_WINDOW(node->data)) return GTK_WINDOW(node->data);
  }
  return nullptr;
}

void showAbout(GSimpleAction*, GVariant*, gpointer target) {
  showAboutDialog(mainWindow(target), static_cast<CommandTarget*>(target)->context);
}

// The window's own state decides, so F11 and the menu agree with whatever
// the window system did last.
void toggleFullScreen(GSimpleAction*, GVariant*, gpointer target) {
  GtkWindow* window = mainWindow(target);
  if (window == nullptr) return;
  if (gtk_window_is_fullscreen(window)) {
    gtk_window_unfullscreen(window);
  } else {
    gtk_window_fullscreen(window);
  }
}

void closeWindow(GSimpleAction*, GVariant*, gpointer target) {
  if (GtkWindow* window = activeWindow(target)) gtk_window_close(window);
}

void quit(GSimpleAction*, GVariant*, gpointer target) {
  g_application_quit(G_APPLICATION(static_cast<CommandTarget*>(target)->application));
}

}  // namespace

void installAppCommands(GtkApplication* application, const ApplicationContext& context) {
  const GActionEntry entries[] = {
      {"about", showAbout, nullptr, nullptr, nullptr, {}},
      {"full-screen", toggleFullScreen, nullptr, nullptr, nullptr, {}},
      {"close-window", closeWindow, nullptr, nullptr, nullptr, {}},
      {"quit", quit, nullptr, nullptr, nullptr, {}},
  };
  auto target = std::make_unique<CommandTarget>(application, context);
  g_action_map_add_action_entries(G_ACTION_MAP(application), entries,
                                  static_cast<gint>(std::size(entries)), target.get());
  g_object_set_data_full(G_OBJECT(application), "velmora-command-target", target.release(),
                         [](gpointer owned) {
                           const std::unique_ptr<CommandTarget> freed(
                               static_cast<CommandTarget*>(owned));
                         });

  const struct {
    const char* action;
    const char* keys[2];
  } shortcuts[] = {
      {"app.full-screen", {"F11", nullptr}},
      {"app.close-window", {"<Control>w", nullptr}},
      {"app.quit", {"<Control>q", nullptr}},
  };
  for (const auto& shortcut : shortcuts) {
    gtk_application_set_accels_for_action(application, shortcut.action, shortcut.keys);
  }
}

void replaceContextMenu(WebKitContextMenu* menu, GActionMap* actions) {
  std::vector<WebKitContextMenuItem*> kept;
  for (GList* node = webkit_context_menu_get_items(menu); node != nullptr; node = node->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(node->data);
    if (isKeptEditingItem(item)) kept.push_back(WEBKIT_CONTEXT_MENU_ITEM(g_object_ref(item)));
  }
  webkit_context_menu_remove_all(menu);
  for (WebKitContextMenuItem* item : kept) {
    webkit_context_menu_append(menu, item);
    g_object_unref(item);
  }
  if (!kept.empty()) webkit_context_menu_append(menu, webkit_context_menu_item_new_separator());
  for (const AppCommand& command : appCommands) {
    const std::string name(command.action);
    const std::string label(command.label);
    GAction* action = g_action_map_lookup_action(actions, name.c_str());
    if (action == nullptr) continue;
    webkit_context_menu_append(
        menu, webkit_context_menu_item_new_from_gaction(action, label.c_str(), nullptr));
  }
}

}  // namespace velmora
