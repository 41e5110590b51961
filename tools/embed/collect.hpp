#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "manifest.hpp"

namespace velmora::embed {

struct SourceFile {
  std::string path;  // served path: "/" + path relative to its folder
  std::filesystem::path location;
  std::string bytes;
};

// Every regular file under `folder` except hidden ones (any path component
// starting with ".") and those matching one of `skipGlobs`, ordered by path.
std::vector<SourceFile> collectFiles(const std::filesystem::path& folder,
                                     const std::vector<std::string>& skipGlobs);

std::string readWholeFile(const std::filesystem::path& file);

}  // namespace velmora::embed
