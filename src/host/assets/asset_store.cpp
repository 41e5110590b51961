#include "assets/asset_store.hpp"

#include <algorithm>

namespace velmora {

namespace {
bool pathLess(const AssetEntry& a, const AssetEntry& b) { return a.path < b.path; }
}  // namespace

AssetStore::AssetStore(std::span<const AssetEntry> entries)
    : entries_(entries.begin(), entries.end()) {
  std::stable_sort(entries_.begin(), entries_.end(), pathLess);
  const auto samePath = [](const AssetEntry& a, const AssetEntry& b) { return a.path == b.path; };
  entries_.erase(std::unique(entries_.begin(), entries_.end(), samePath), entries_.end());
}

const AssetEntry* AssetStore::find(std::string_view path) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), path,
                                   [](const AssetEntry& e, std::string_view p) { return e.path < p; });
  if (it == entries_.end() || it->path != path) return nullptr;
  return &*it;
}

}  // namespace velmora
