#include "assets/asset_handler.hpp"

#include "assets/mime_type.hpp"
#include "assets/resolve_asset.hpp"
#include "assets/utf8_text.hpp"

namespace velmora {

namespace {

// Documents go out as UTF-8 text: ill-formed bytes become U+FFFD.
void makeValidUtf8(std::vector<std::uint8_t>& bytes) {
  if (firstInvalidUtf8(bytes) == bytes.size()) return;
  const std::string text = utf8WithReplacement(bytes);
  bytes.assign(text.begin(), text.end());
}

}  // namespace

AssetResponse handleAssetRequest(const AssetStore& store, std::string_view url,
                                 std::string_view origin) {
  const std::size_t cut = url.find_first_of("?#");
  if (cut != std::string_view::npos) url = url.substr(0, cut);
  const std::string_view requestPath =
      url.starts_with(origin) ? url.substr(origin.size()) : std::string_view{};

  AssetResponse response;
  std::optional<ResolvedAsset> asset = resolveAsset(store, requestPath);
  if (asset) {
    if (asset->entryPath.ends_with(".html")) makeValidUtf8(asset->body);
    response.status = 200;
    response.mimeType = mimeTypeFor(asset->body, asset->requestName);
    response.body = std::move(asset->body);
  } else {
    static constexpr std::string_view notFound = "asset not found: ";
    response.status = 500;
    response.mimeType = "text/plain";
    response.body.assign(notFound.begin(), notFound.end());
    response.body.insert(response.body.end(), requestPath.begin(), requestPath.end());
  }
  response.headers = {{"Content-Type", response.mimeType},
                      {"Access-Control-Allow-Origin", std::string(origin)}};
  return response;
}

}  // namespace velmora
