#pragma once

#include "app/application_context.hpp"

namespace velmora {

// The 32 x 32 RGBA window icon, linked into the executable as raw bytes.
[[nodiscard]] WindowIcon defaultWindowIcon();

}  // namespace velmora
