#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// How the web view draws. Composited drawing on a software OpenGL renderer
// costs seconds of shader compiling at start and a re-raster of every layer
// on each key press, so there the page is drawn without GL instead.
enum class RenderingPath { hardware, software };

// The path for an OpenGL renderer name as GL_RENDERER reports it, or for no
// usable OpenGL at all (nullopt): software for Mesa's llvmpipe and softpipe,
// Google's SwiftShader and the old Mesa "Software Rasterizer", hardware for
// anything else.
[[nodiscard]] RenderingPath renderingPathFor(std::optional<std::string_view> glRenderer);

// Asks the display once for its OpenGL renderer and decides. With
// VELMORA_DEBUG_RENDERING=1 in the environment the choice is written as one
// line to standard error; otherwise nothing is. Needs GTK initialised.
[[nodiscard]] RenderingPath chooseRenderingPath();

}  // namespace velmora
