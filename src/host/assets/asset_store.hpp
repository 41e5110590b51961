#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

// One row of the asset table: an absolute path ("/index.html") and the file's
// contents as one Brotli stream. Both are views: the bytes live in the
// executable (or, in tests, in storage the caller keeps alive).
struct AssetEntry {
  std::string_view path;
  std::span<const std::uint8_t> data;
};

// Read-only table of assets looked up by exact path: no prefix match, no case
// folding. Several paths may view the same compressed bytes. The store only
// holds views, so whatever it was built from must outlive it.
class AssetStore {
 public:
  AssetStore() = default;
  // Later rows with a path already present are ignored.
  explicit AssetStore(std::span<const AssetEntry> entries);

  // The compressed bytes stored under exactly this path, or nullptr.
  [[nodiscard]] const AssetEntry* find(std::string_view path) const;

  // Every row, ordered by path.
  [[nodiscard]] std::span<const AssetEntry> entries() const { return entries_; }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }

 private:
  std::vector<AssetEntry> entries_;
};

}  // namespace velmora
