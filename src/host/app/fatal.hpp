#pragma once

#include <string_view>

namespace velmora {

// Writes "velmora: <message>" as one line to standard error and ends the
// process with exit status 1.
[[noreturn]] void fatal(std::string_view message);

}  // namespace velmora
