#include "app/rendering_path.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace velmora {
namespace {

struct RendererCase {
  std::optional<std::string_view> renderer;
  RenderingPath path;
};

TEST(RenderingPathFor, SoftwareRenderersAndNoOpenGlDrawWithoutAcceleration) {
  const RendererCase cases[] = {
      {std::nullopt, RenderingPath::software},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", RenderingPath::software},
      {"LLVMPIPE (LLVM 19.1.7, 128 bits)", RenderingPath::software},
      {"softpipe", RenderingPath::software},
      {"Google SwiftShader", RenderingPath::software},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)",
       RenderingPath::software},
      {"Software Rasterizer", RenderingPath::software},
      {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))",
       RenderingPath::software},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RenderingPath::hardware},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.7, DRM 3.49)", RenderingPath::hardware},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", RenderingPath::hardware},
      {"virgl (NVIDIA GeForce RTX 3070)", RenderingPath::hardware},
      {"", RenderingPath::hardware},
  };
  for (const RendererCase& c : cases) {
    EXPECT_EQ(renderingPathFor(c.renderer), c.path) << (c.renderer ? *c.renderer : "no OpenGL");
  }
}

}  // namespace
}  // namespace velmora
