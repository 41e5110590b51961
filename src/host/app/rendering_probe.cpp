#include <epoxy/gl.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/gobject_ptr.hpp"
#include "app/rendering_path.hpp"

namespace velmora {

namespace {

// The GL_RENDERER of a context on the default display, the kind the web
// process will get, or nullopt when the display offers no OpenGL.
std::optional<std::string> glRendererName() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return std::nullopt;
  GError* error = nullptr;
  const GObjectPtr<GdkGLContext> context(gdk_display_create_gl_context(display, &error));
  if (!context || !gdk_gl_context_realize(context.get(), &error)) {
    g_clear_error(&error);
    return std::nullopt;
  }
  gdk_gl_context_make_current(context.get());
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  std::optional<std::string> result;
  if (name != nullptr) result.emplace(name);
  gdk_gl_context_clear_current();
  return result;
}

}  // namespace

RenderingPath chooseRenderingPath() {
  const std::optional<std::string> renderer = glRendererName();
  const RenderingPath path = renderingPathFor(renderer);
  const char* debug = std::getenv("VELMORA_DEBUG_RENDERING");
  if (debug != nullptr && std::strcmp(debug, "1") == 0) {
    std::fprintf(stderr, "velmora: rendering: %s (OpenGL renderer: %s)\n",
                 path == RenderingPath::software ? "software, web view without hardware acceleration"
                                                 : "hardware, web view as WebKit sets it up",
                 renderer ? renderer->c_str() : "none");
  }
  return path;
}

}  // namespace velmora
