#pragma once

#include <optional>
#include <string>

namespace velmora {

// Makes sure `path` is a folder, creating it and any missing parents (new
// ones readable by the owner only). Returns nullopt when it is there, else
// why not, e.g. "Not a directory" when a file takes its name or a parent's.
[[nodiscard]] std::optional<std::string> ensureFolder(const std::string& path);

}  // namespace velmora
