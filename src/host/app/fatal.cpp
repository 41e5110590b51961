#include "app/fatal.hpp"

#include <cstdio>
#include <cstdlib>

namespace velmora {

void fatal(std::string_view message) {
  std::fprintf(stderr, "velmora: %.*s\n", static_cast<int>(message.size()), message.data());
  std::exit(EXIT_FAILURE);
}

}  // namespace velmora
