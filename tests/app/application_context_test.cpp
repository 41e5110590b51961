#include "app/application_context.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace velmora {
namespace {

TEST(ApplicationContext, HoldsTheProductAndMainWindowSettings) {
  const AssetStore assets;
  const ApplicationContext context = buildApplicationContext(assets);

  EXPECT_EQ(context.productName, "Velmora West Pwo Karen Typing Tutor");
  EXPECT_EQ(context.version, "1.0.0");
  EXPECT_EQ(context.productInfo.name, context.productName);
  EXPECT_EQ(context.productInfo.version, "1.0.0");
  EXPECT_FALSE(context.productInfo.author.empty());
  EXPECT_FALSE(context.productInfo.description.empty());
  EXPECT_EQ(&context.assets.get(), &assets);

  const MainWindowConfig& window = context.mainWindow;
  EXPECT_EQ(window.label, "main");
  EXPECT_EQ(window.title, "Velmora Typing Tutor");
  EXPECT_EQ(window.width, 800.0);
  EXPECT_EQ(window.height, 600.0);
  EXPECT_TRUE(window.resizable);
  EXPECT_FALSE(window.maximized);
  EXPECT_FALSE(window.fullscreen);
  EXPECT_TRUE(window.decorations);
}

// The identifier names the learner's stored website data, and GTK refuses to
// start with an identifier it does not accept.
TEST(ApplicationContext, IdentifierIsFourLowerCaseLabelsGtkAccepts) {
  const ApplicationContext context = buildApplicationContext(AssetStore{});
  const std::string& id = context.applicationId;

  EXPECT_TRUE(g_application_id_is_valid(id.c_str())) << id;
  EXPECT_EQ(std::count(id.begin(), id.end(), '.'), 3) << id;
  EXPECT_FALSE(id.starts_with('.') || id.ends_with('.') || id.find("..") != std::string::npos)
      << id;
  EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return c == '.' || std::islower(c) != 0 || std::isdigit(c) != 0;
  })) << id;
}

TEST(ApplicationContext, DefaultIconIsRaw32By32Rgba) {
  const WindowIcon icon = buildApplicationContext(AssetStore{}).defaultIcon;

  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  ASSERT_EQ(icon.rgba.size(), 4096u);
  // An all-transparent icon would show nothing: some pixel must be visible.
  bool anyOpaque = false;
  for (std::size_t alpha = 3; alpha < icon.rgba.size(); alpha += 4) {
    anyOpaque = anyOpaque || icon.rgba[alpha] != 0;
  }
  EXPECT_TRUE(anyOpaque);
}

}  // namespace
}  // namespace velmora
