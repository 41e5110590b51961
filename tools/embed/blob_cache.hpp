#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace velmora::embed {

struct Blob {
  std::filesystem::path file;  // the compressed stream, ready for .incbin
  std::size_t compressedSize;
};

// Brotli-compresses `bytes` (quality 11, 16 MiB window) into a file under
// `folder` named after the content. An existing file of that name is reused
// when it expands to exactly `bytes`, so unchanged assets are not compressed
// again on every build.
Blob compressToFolder(std::string_view bytes, const std::filesystem::path& folder);

}  // namespace velmora::embed
