#include "app/data_folder.hpp"

#include <glib.h>

#include <cerrno>

namespace velmora {

std::optional<std::string> ensureFolder(const std::string& path) {
  if (g_mkdir_with_parents(path.c_str(), 0700) == 0) return std::nullopt;
  const int error = errno;
  return std::string(g_strerror(error));
}

}  // namespace velmora
