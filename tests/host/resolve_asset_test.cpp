#include "assets/resolve_asset.hpp"

#include <gtest/gtest.h>

#include <string>

#include "fixture_store.hpp"

namespace velmora {
namespace {

using testing::fruitDocument;
using testing::homeDocument;
using testing::learnDocument;
using testing::notFoundDocument;
using testing::textOf;

struct ResolveCase {
  std::string request;
  std::string entryPath;
  std::string requestName;
  std::string_view body;
};

void PrintTo(const ResolveCase& c, std::ostream* out) { *out << '"' << c.request.substr(0, 60) << '"'; }

class ResolveAssetTest : public ::testing::TestWithParam<ResolveCase> {
 protected:
  testing::FixtureStore fixture = testing::screenFixture();
  AssetStore store = fixture.store();
};

TEST_P(ResolveAssetTest, AnswersWithTheEntryOfTheChain) {
  const ResolveCase& c = GetParam();
  const auto resolved = resolveAsset(store, c.request);
  ASSERT_TRUE(resolved.has_value());
  EXPECT_EQ(resolved->entryPath, c.entryPath);
  EXPECT_EQ(resolved->requestName, c.requestName);
  EXPECT_EQ(textOf(resolved->body), c.body);
}

INSTANTIATE_TEST_SUITE_P(
    Chain, ResolveAssetTest,
    ::testing::Values(
        // The bare origin and the root.
        ResolveCase{"", "/index.html", "index.html", homeDocument},
        ResolveCase{"/", "/index.html", "index.html", homeDocument},
        // A screen answers alike with and without its slash, and by its file.
        ResolveCase{"/learn/", "/learn/index.html", "learn", learnDocument},
        ResolveCase{"/learn", "/learn/index.html", "learn", learnDocument},
        ResolveCase{"/learn/index.html", "/learn/index.html", "learn/index.html", learnDocument},
        // Percent-escapes are decoded, upper or lower case hex.
        ResolveCase{"/game/fruit%2Dninja/", "/game/fruit-ninja/index.html", "game/fruit-ninja", fruitDocument},
        ResolveCase{"/lea%72n/", "/learn/index.html", "learn", learnDocument},
        // The not-found document: by ".html" and by "/index.html".
        ResolveCase{"/404", "/404.html", "404", notFoundDocument},
        ResolveCase{"/404/", "/404.html", "404", notFoundDocument},
        ResolveCase{"/_not-found/", "/_not-found/index.html", "_not-found", notFoundDocument},
        // Data files answer under their own path.
        ResolveCase{"/englishtopwo.json", "/englishtopwo.json", "englishtopwo.json", testing::dictionary},
        // Anything else falls back to the home document, not the not-found one.
        ResolveCase{"/no/such/screen/", "/index.html", "no/such/screen", homeDocument},
        ResolveCase{"/LEARN/", "/index.html", "LEARN", homeDocument},
        ResolveCase{"/lear", "/index.html", "lear", homeDocument},
        // Only one trailing slash goes, and before decoding: "learn/" is no entry.
        ResolveCase{"/learn//", "/index.html", "learn/", homeDocument},
        ResolveCase{"/learn%2F", "/index.html", "learn/", homeDocument},
        // "//learn" keeps its second slash, which makes the key "/learn".
        ResolveCase{"//learn", "/learn/index.html", "/learn", learnDocument},
        // Invalid escapes stay as they are; invalid UTF-8 becomes U+FFFD.
        ResolveCase{"/learn%", "/index.html", "learn%", homeDocument},
        ResolveCase{"/learn%2", "/index.html", "learn%2", homeDocument},
        ResolveCase{"/%zz/", "/index.html", "%zz", homeDocument},
        ResolveCase{"/%FF", "/index.html", "\xEF\xBF\xBD", homeDocument},
        ResolveCase{"/a%E1%80", "/index.html", "a\xEF\xBF\xBD", homeDocument},
        ResolveCase{"/\xFF\xFE", "/index.html", "\xEF\xBF\xBD\xEF\xBF\xBD", homeDocument},
        // A damaged entry counts as absent: the chain moves on to ".html".
        ResolveCase{"/corrupt", "/corrupt.html", "corrupt", "<!doctype html><title>sound</title>"},
        // A 64 KiB path.
        ResolveCase{"/" + std::string(64 * 1024, 'a'), "/index.html", std::string(64 * 1024, 'a'),
                    homeDocument}));

TEST(ResolveAssetFailure, NothingWhenNoStepAnswers) {
  testing::FixtureStore fixture;
  fixture.add("/learn/index.html", learnDocument);
  const AssetStore store = fixture.store();
  EXPECT_FALSE(resolveAsset(store, "/game/").has_value());
  EXPECT_FALSE(resolveAsset(AssetStore{}, "").has_value());
}

TEST(ResolveAssetFailure, DamagedHomeDocumentCountsAsAbsent) {
  testing::FixtureStore fixture;
  fixture.addRaw("/index.html", "not a Brotli stream").add("/learn/index.html", learnDocument);
  const AssetStore store = fixture.store();
  EXPECT_FALSE(resolveAsset(store, "/").has_value());
  EXPECT_TRUE(resolveAsset(store, "/learn/").has_value());
}

TEST(PercentDecode, DecodesValidEscapesOnly) {
  EXPECT_EQ(percentDecode("a%20b%2fc%2F"), "a b/c/");
  EXPECT_EQ(percentDecode("%00"), std::string(1, '\0'));
  EXPECT_EQ(percentDecode("100%"), "100%");
  EXPECT_EQ(percentDecode("%%41"), "%A");
  EXPECT_EQ(percentDecode("%4"), "%4");
  EXPECT_EQ(percentDecode("%g1"), "%g1");
}

}  // namespace
}  // namespace velmora
