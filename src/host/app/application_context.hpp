#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "assets/asset_store.hpp"

namespace velmora {

// The main window as the window shell creates it. Options not listed here keep
// the shell's defaults: visible, focused, not centred, no size limits.
struct MainWindowConfig {
  std::string label;
  std::string title;
  // Inner (client area) size in logical pixels.
  double width = 0.0;
  double height = 0.0;
  bool resizable = true;
  bool maximized = false;
  bool fullscreen = false;
  bool decorations = true;
};

struct ProductInfo {
  std::string name;
  std::string version;
  std::string author;
  std::string description;
};

// Raw 8-bit RGBA pixels, row by row, without padding.
struct WindowIcon {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> rgba;
};

// Everything the window shell needs, built once at start-up from constants.
struct ApplicationContext {
  std::string productName;
  std::string version;
  // Reverse-domain identifier; website data (local storage) is kept per
  // identifier, so changing it loses the learner's stored theme.
  std::string applicationId;
  MainWindowConfig mainWindow;
  // The embedded table lives as long as the program.
  std::reference_wrapper<const AssetStore> assets;
  WindowIcon defaultIcon;
  ProductInfo productInfo;
};

[[nodiscard]] ApplicationContext buildApplicationContext(const AssetStore& assets);

}  // namespace velmora
