// Checks of the table that the build embeds (not of a fixture): it holds the
// screen documents and data files, and every row expands.
#include "assets/embedded_asset_store.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/asset_handler.hpp"
#include "assets/brotli_expand.hpp"

namespace velmora {
namespace {

const AssetStore& store() { return embeddedAssetStore(); }

const AssetEntry& entry(std::string_view path) {
  const AssetEntry* found = store().find(path);
  if (found == nullptr) throw std::runtime_error("no entry " + std::string(path));
  return *found;
}

bool sameBlob(const AssetEntry& a, const AssetEntry& b) {
  return a.data.data() == b.data.data() && a.data.size() == b.data.size();
}

TEST(EmbeddedStore, EveryScreenPathSharesTheHomeDocument) {
  for (const char* path :
       {"/learn-typing/index.html", "/learn/index.html", "/dictionary/learn/index.html",
        "/game/index.html", "/game/normal/index.html", "/game/dictionary/index.html",
        "/game/car/index.html", "/game/fruit-ninja/index.html", "/game/bird/index.html",
        "/game/underwater/index.html"}) {
    EXPECT_TRUE(sameBlob(entry(path), entry("/index.html"))) << path;
  }
}

TEST(EmbeddedStore, NotFoundPathsShareOneDocument) {
  for (const char* path : {"/404/index.html", "/_not-found/index.html"}) {
    EXPECT_TRUE(sameBlob(entry(path), entry("/404.html"))) << path;
  }
  EXPECT_FALSE(sameBlob(entry("/404.html"), entry("/index.html")));
}

TEST(EmbeddedStore, EveryRowExpandsAndIdenticalFilesAreStoredOnce) {
  ASSERT_GT(store().size(), 0U);
  std::set<const std::uint8_t*> blobs;
  std::set<std::vector<std::uint8_t>> contents;
  for (const AssetEntry& row : store().entries()) {
    EXPECT_TRUE(row.path.starts_with('/')) << row.path;
    EXPECT_FALSE(row.path.ends_with('/')) << row.path;
    const auto expanded = expandBrotli(row.data);
    ASSERT_TRUE(expanded.has_value()) << row.path;
    if (blobs.insert(row.data.data()).second) {
      EXPECT_TRUE(contents.insert(*expanded).second) << row.path << " duplicates another blob";
    }
  }
}

TEST(EmbeddedStore, ServesTheDataFilesWithTheirTypes) {
  const std::string origin(applicationOrigin);
  for (const auto& [path, type] : std::vector<std::pair<std::string, std::string>>{
           {"", "text/html"},
           {"/learn/", "text/html"},
           {"/englishtopwo.json", "application/json"},
           {"/fonts/Velmora-Regular.ttf", "application/font-sfnt"},
           {"/images/background.png", "image/png"},
           {"/images/karen_flag.png", "image/png"}}) {
    if (path.find('.') != std::string::npos) {
      ASSERT_NE(store().find(path), nullptr) << path;
    }
    const AssetResponse response = handleAssetRequest(store(), origin + path, origin);
    EXPECT_EQ(response.status, 200) << path;
    EXPECT_EQ(response.mimeType, type) << path;
  }
}

}  // namespace
}  // namespace velmora
