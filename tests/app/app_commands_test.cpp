#include "app/app_commands.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application_context.hpp"
#include "app/gobject_ptr.hpp"

namespace velmora {
namespace {

// A context menu entry as the learner sees it: a stock command, one of the
// application's actions, or a separator.
std::string describe(WebKitContextMenuItem* item) {
  if (webkit_context_menu_item_is_separator(item)) return "---";
  if (GAction* action = webkit_context_menu_item_get_gaction(item);
      action != nullptr && webkit_context_menu_item_get_stock_action(item) ==
                               WEBKIT_CONTEXT_MENU_ACTION_CUSTOM) {
    return std::string("app.") + g_action_get_name(action);
  }
  switch (webkit_context_menu_item_get_stock_action(item)) {
    case WEBKIT_CONTEXT_MENU_ACTION_COPY:
      return "copy";
    case WEBKIT_CONTEXT_MENU_ACTION_CUT:
      return "cut";
    case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
      return "paste";
    case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL:
      return "select-all";
    default:
      return "stock " + std::to_string(webkit_context_menu_item_get_stock_action(item));
  }
}

struct MenuCase {
  std::string name;
  std::vector<WebKitContextMenuAction> offered;
  std::vector<std::string> shown;
};

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class ReplaceContextMenu : public testing::TestWithParam<MenuCase> {};

TEST_P(ReplaceContextMenu, KeepsEditingCommandsThenTheApplicationsOwn) {
  const GObjectPtr<GSimpleActionGroup> actions(g_simple_action_group_new());
  for (const AppCommand& command : appCommands) {
    const std::string name(command.action);
    const GObjectPtr<GSimpleAction> action(g_simple_action_new(name.c_str(), nullptr));
    g_action_map_add_action(G_ACTION_MAP(actions.get()), G_ACTION(action.get()));
  }
  const GObjectPtr<WebKitContextMenu> menu(webkit_context_menu_new());
  for (const WebKitContextMenuAction offered : GetParam().offered) {
    webkit_context_menu_append(menu.get(), webkit_context_menu_item_new_from_stock_action(offered));
  }

  replaceContextMenu(menu.get(), G_ACTION_MAP(actions.get()));

  std::vector<std::string> shown;
  for (GList* node = webkit_context_menu_get_items(menu.get()); node != nullptr;
       node = node->next) {
    shown.push_back(describe(WEBKIT_CONTEXT_MENU_ITEM(node->data)));
  }
  EXPECT_EQ(shown, GetParam().shown);
}

const std::vector<std::string> appItems = {"app.about", "app.full-screen", "app.close-window",
                                           "app.quit"};

std::vector<std::string> after(std::vector<std::string> kept) {
  kept.emplace_back("---");
  kept.insert(kept.end(), appItems.begin(), appItems.end());
  return kept;
}

INSTANTIATE_TEST_SUITE_P(
    Menus, ReplaceContextMenu,
    testing::Values(
        MenuCase{"Page",
                 {WEBKIT_CONTEXT_MENU_ACTION_GO_BACK, WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD,
                  WEBKIT_CONTEXT_MENU_ACTION_STOP, WEBKIT_CONTEXT_MENU_ACTION_RELOAD,
                  WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT},
                 appItems},
        MenuCase{"LinkAndImage",
                 {WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK,
                  WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,
                  WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK,
                  WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD,
                  WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW,
                  WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK,
                  WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD},
                 appItems},
        MenuCase{"SelectedText",
                 {WEBKIT_CONTEXT_MENU_ACTION_COPY, WEBKIT_CONTEXT_MENU_ACTION_GO_BACK},
                 after({"copy"})},
        MenuCase{"TextField",
                 {WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS, WEBKIT_CONTEXT_MENU_ACTION_CUT,
                  WEBKIT_CONTEXT_MENU_ACTION_COPY, WEBKIT_CONTEXT_MENU_ACTION_PASTE,
                  WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL, WEBKIT_CONTEXT_MENU_ACTION_INPUT_METHODS,
                  WEBKIT_CONTEXT_MENU_ACTION_UNICODE, WEBKIT_CONTEXT_MENU_ACTION_INSERT_EMOJI},
                 after({"cut", "copy", "paste", "select-all"})}),
    [](const testing::TestParamInfo<MenuCase>& tested) { return tested.param.name; });

// Every command of the menu is an action of the application, and the three
// with keys have them: a name spelt differently would drop its menu entry.
TEST(InstallAppCommands, AddsEveryMenuCommandWithItsShortcut) {
  const AssetStore assets;
  const ApplicationContext context = buildApplicationContext(assets);
  const GObjectPtr<GtkApplication> application(
      gtk_application_new("org.velmora.typing.test", G_APPLICATION_NON_UNIQUE));
  installAppCommands(application.get(), context);

  for (const AppCommand& command : appCommands) {
    const std::string name(command.action);
    EXPECT_NE(g_action_map_lookup_action(G_ACTION_MAP(application.get()), name.c_str()), nullptr)
        << name;
  }
  const std::pair<const char*, const char*> shortcuts[] = {
      {"app.full-screen", "F11"}, {"app.close-window", "<Control>w"}, {"app.quit", "<Control>q"}};
  for (const auto& [action, keys] : shortcuts) {
    gchar** accels = gtk_application_get_accels_for_action(application.get(), action);
    ASSERT_NE(accels, nullptr);
    EXPECT_EQ(g_strv_length(accels), 1U) << action;
    if (accels[0] != nullptr) {
      EXPECT_STREQ(accels[0], keys) << action;
    }
    g_strfreev(accels);
  }
  // Escape stays with the page.
  gchar** onEscape = gtk_application_get_actions_for_accel(application.get(), "Escape");
  EXPECT_EQ(g_strv_length(onEscape), 0U);
  g_strfreev(onEscape);
}

}  // namespace
}  // namespace velmora
