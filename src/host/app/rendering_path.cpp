#include "app/rendering_path.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace velmora {

namespace {

bool containsIgnoringCase(std::string_view text, std::string_view word) {
  const auto folded = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  return !std::ranges::search(text, word, {}, folded, folded).empty();
}

}  // namespace

RenderingPath renderingPathFor(std::optional<std::string_view> glRenderer) {
  if (!glRenderer) return RenderingPath::software;
  // Layered drivers name the renderer they sit on ("zink (llvmpipe ...)"), so
  // the name counts anywhere in the text.
  static constexpr std::array softwareRenderers = {
      std::string_view("llvmpipe"), std::string_view("softpipe"),
      std::string_view("swiftshader"), std::string_view("software rasterizer")};
  const bool software = std::ranges::any_of(softwareRenderers, [&](std::string_view name) {
    return containsIgnoringCase(*glRenderer, name);
  });
  return software ? RenderingPath::software : RenderingPath::hardware;
}

}  // namespace velmora
