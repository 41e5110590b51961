#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_store.hpp"

namespace velmora {

struct ResolvedAsset {
  // The path of the entry that answered, e.g. "/learn/index.html".
  std::string entryPath;
  // The requested name after trailing-slash removal and percent-decoding,
  // without its leading "/" ("learn" for "/learn/"; "index.html" for ""). The
  // MIME type is decided from this name, not from entryPath.
  std::string requestName;
  // The expanded bytes of the entry.
  std::vector<std::uint8_t> body;
};

// "%XX" becomes byte XX; a "%" not followed by two hex digits stays as it is.
[[nodiscard]] std::string percentDecode(std::string_view text);

// Resolves a request path through the fallback chain name, name + ".html",
// name + "/index.html", "/index.html". An entry whose bytes do not expand
// counts as absent. Nothing when no step answers.
[[nodiscard]] std::optional<ResolvedAsset> resolveAsset(const AssetStore& store,
                                                        std::string_view requestPath);

}  // namespace velmora
