#pragma once

#include <string_view>

#include "assets/asset_handler.hpp"

namespace velmora {

// The custom URL scheme of the application origin.
inline constexpr std::string_view applicationScheme = "velmora";
static_assert(applicationOrigin.starts_with(applicationScheme) &&
              applicationOrigin.substr(applicationScheme.size()).starts_with("://"));

// Whether `uri` lies under the application origin: the origin itself, or the
// origin followed by a path, query or fragment. Anything else (another
// scheme, another host, a port, user info, "velmora://localhost.example") is
// outside, and the web view refuses to navigate there.
[[nodiscard]] bool isApplicationUri(std::string_view uri);

}  // namespace velmora
