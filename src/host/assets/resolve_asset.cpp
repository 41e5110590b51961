#include "assets/resolve_asset.hpp"

#include <array>
#include <span>

#include "assets/brotli_expand.hpp"
#include "assets/utf8_text.hpp"

namespace velmora {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string keyOf(std::string_view name) {
  if (name.starts_with('/')) return std::string(name);
  std::string key;
  key.reserve(name.size() + 1);
  key += '/';
  key += name;
  return key;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<ResolvedAsset> resolveAsset(const AssetStore& store, std::string_view requestPath) {
  if (requestPath.ends_with('/')) requestPath.remove_suffix(1);

  const std::string decoded = percentDecode(requestPath);
  std::string path = utf8WithReplacement(
      std::span(reinterpret_cast<const std::uint8_t*>(decoded.data()), decoded.size()));

  std::string name;
  if (path.empty()) {
    name = "index.html";
  } else {
    name = path.starts_with('/') ? path.substr(1) : std::move(path);
  }

  const std::array<std::string, 4> candidates{keyOf(name), keyOf(name + ".html"),
                                              keyOf(name + "/index.html"), keyOf("index.html")};
  for (const std::string& key : candidates) {
    const AssetEntry* entry = store.find(key);
    if (entry == nullptr) continue;
    std::optional<std::vector<std::uint8_t>> body = expandBrotli(entry->data);
    if (!body) continue;
    return ResolvedAsset{std::string(entry->path), std::move(name), std::move(*body)};
  }
  return std::nullopt;
}

}  // namespace velmora
