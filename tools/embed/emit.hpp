#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "blob_cache.hpp"

namespace velmora::embed {

struct TableRow {
  std::string path;
  std::size_t blob;  // index into the blob list
};

// Assembly source that places every blob in read-only data, by .incbin, under
// the symbol velmora_blob_<index>.
std::string assemblySource(const std::vector<Blob>& blobs);

// C++ source defining velmora::embeddedAssetStore() over those symbols.
std::string tableSource(const std::vector<TableRow>& rows, const std::vector<Blob>& blobs);

void writeTextFile(const std::filesystem::path& file, const std::string& text);

}  // namespace velmora::embed
