#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/asset_store.hpp"

namespace velmora {

// The origin under which the web view loads the application's pages.
inline constexpr std::string_view applicationOrigin = "velmora://localhost";

struct AssetResponse {
  int status = 0;
  std::string mimeType;
  // Every header to send, "Content-Type" included.
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::uint8_t> body;
};

// Answers one request for `url` (any method, always the whole asset). The
// query and fragment are ignored; a URL that does not start with `origin` is
// answered as the bare origin. Responses carry "Content-Type" and
// "Access-Control-Allow-Origin: <origin>" and never a Content-Security-Policy.
// Status 500 only when not even "/index.html" can be served.
[[nodiscard]] AssetResponse handleAssetRequest(const AssetStore& store, std::string_view url,
                                               std::string_view origin);

}  // namespace velmora
