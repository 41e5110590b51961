#include "app/application_context.hpp"

#include "app/default_icon.hpp"

namespace velmora {

ApplicationContext buildApplicationContext(const AssetStore& assets) {
  const std::string productName = "Velmora West Pwo Karen Typing Tutor";
  const std::string version = "1.0.0";
  return ApplicationContext{
      .productName = productName,
      .version = version,
      .applicationId = "org.velmora.typing.tutor",
      .mainWindow =
          MainWindowConfig{
              .label = "main",
              .title = "Velmora Typing Tutor",
              .width = 800.0,
              .height = 600.0,
              .resizable = true,
              .maximized = false,
              .fullscreen = false,
              .decorations = true,
          },
      .assets = assets,
      .defaultIcon = defaultWindowIcon(),
      .productInfo =
          ProductInfo{
              .name = productName,
              .version = version,
              .author = "Velmora",
              .description = "Offline West Pwo Karen typing tutor",
          },
  };
}

}  // namespace velmora
