#include "assets/asset_handler.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "assets/resolve_asset.hpp"
#include "fixture_store.hpp"
#include "raw_target_cases.hpp"

namespace velmora {
namespace {

using testing::homeDocument;
using testing::textOf;

const std::string origin(applicationOrigin);

struct HandlerCase {
  std::string url;
  std::string mimeType;
  std::string_view body;
};

void PrintTo(const HandlerCase& c, std::ostream* out) { *out << '"' << c.url.substr(0, 60) << '"'; }

class HandleAssetRequestTest : public ::testing::TestWithParam<HandlerCase> {
 protected:
  testing::FixtureStore fixture = testing::screenFixture();
  AssetStore store = fixture.store();
};

void expectOnlyTheTwoHeaders(const AssetResponse& response, std::string_view allowedOrigin) {
  ASSERT_EQ(response.headers.size(), 2U);
  EXPECT_EQ(response.headers[0].first, "Content-Type");
  EXPECT_EQ(response.headers[0].second, response.mimeType);
  EXPECT_EQ(response.headers[1].first, "Access-Control-Allow-Origin");
  EXPECT_EQ(response.headers[1].second, allowedOrigin);
}

TEST_P(HandleAssetRequestTest, AnswersStatus200WithTypeAndOriginHeader) {
  const HandlerCase& c = GetParam();
  const AssetResponse response = handleAssetRequest(store, c.url, origin);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.mimeType, c.mimeType);
  EXPECT_EQ(textOf(response.body), c.body);
  expectOnlyTheTwoHeaders(response, origin);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, HandleAssetRequestTest,
    ::testing::Values(
        HandlerCase{origin, "text/html", homeDocument},
        HandlerCase{origin + "/", "text/html", homeDocument},
        HandlerCase{origin + "/learn/", "text/html", testing::learnDocument},
        // Query and fragment play no part, whichever comes first.
        HandlerCase{origin + "/learn/?x=1#top", "text/html", testing::learnDocument},
        HandlerCase{origin + "/learn#top?x=1", "text/html", testing::learnDocument},
        HandlerCase{origin + "?/learn/", "text/html", homeDocument},
        HandlerCase{origin + "/game/fruit%2Dninja/", "text/html", testing::fruitDocument},
        HandlerCase{origin + "/404", "text/html", testing::notFoundDocument},
        HandlerCase{origin + "/_not-found/", "text/html", testing::notFoundDocument},
        HandlerCase{origin + "/no/such/screen/", "text/html", homeDocument},
        HandlerCase{origin + "/learn//", "text/html", homeDocument},
        HandlerCase{origin + "/englishtopwo.json", "application/json", testing::dictionary},
        // Not under the origin: answered as the bare origin.
        HandlerCase{"", "text/html", homeDocument},
        HandlerCase{"https://example.com/learn/", "text/html", homeDocument},
        HandlerCase{"velmora://other/learn/", "text/html", homeDocument},
        HandlerCase{"/learn/", "text/html", homeDocument},
        HandlerCase{origin + "/" + std::string(64 * 1024, '%'), "text/html", homeDocument}));

// The same table runs against the loopback test server (test_server_test.cpp).
class RawTargetTest : public ::testing::TestWithParam<testing::RawTargetCase> {};

TEST_P(RawTargetTest, AnswersTheDocumentOfTheTargetAsItCame) {
  const testing::FixtureStore fixture = testing::screenFixture();
  const AssetStore store = fixture.store();
  const testing::RawTargetCase& c = GetParam();
  const AssetResponse response = handleAssetRequest(store, origin + c.target, origin);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.mimeType, c.mimeType);
  EXPECT_EQ(response.body, resolveAsset(store, c.answeredBy).value().body);
}

INSTANTIATE_TEST_SUITE_P(Targets, RawTargetTest, ::testing::ValuesIn(testing::rawTargetCases()),
                         [](const auto& tested) { return tested.param.name; });

TEST(HandleAssetRequest, TypeComesFromTheRequestedNameNotTheEntry) {
  testing::FixtureStore fixture;
  fixture.add("/index.html", homeDocument).add("/data.json.html", "{}");
  const AssetStore store = fixture.store();
  EXPECT_EQ(handleAssetRequest(store, origin + "/data.json", origin).mimeType, "application/json");
  // Sniffing still wins over the name: the home document is HTML whatever was asked.
  EXPECT_EQ(handleAssetRequest(store, origin + "/picture.png", origin).mimeType, "text/html");
}

TEST(HandleAssetRequest, DocumentsGoOutAsValidUtf8OtherAssetsUnchanged) {
  testing::FixtureStore fixture;
  fixture.add("/index.html", "<p>\xFF\xE1\x80</p>\xE1\x80\x80")
      .add("/raw.bin", "\xFF\xE1\x80")
      .alias("/raw.html", "/raw.bin");
  const AssetStore store = fixture.store();
  EXPECT_EQ(textOf(handleAssetRequest(store, origin, origin).body),
            "<p>\xEF\xBF\xBD\xEF\xBF\xBD</p>\xE1\x80\x80");
  EXPECT_EQ(textOf(handleAssetRequest(store, origin + "/raw.bin", origin).body), "\xFF\xE1\x80");
  // Whether bytes are a document is told by the path of the entry that answered.
  EXPECT_EQ(textOf(handleAssetRequest(store, origin + "/raw", origin).body),
            "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(HandleAssetRequest, AllowsTheOriginItIsGiven) {
  testing::FixtureStore fixture = testing::screenFixture();
  const AssetStore store = fixture.store();
  const std::string loopback = "http://127.0.0.1:4321";
  const AssetResponse response = handleAssetRequest(store, loopback + "/learn/", loopback);
  EXPECT_EQ(textOf(response.body), testing::learnDocument);
  expectOnlyTheTwoHeaders(response, loopback);
}

TEST(HandleAssetRequest, Status500OnlyWhenTheHomeDocumentIsUnavailable) {
  testing::FixtureStore missing;
  missing.add("/learn/index.html", testing::learnDocument);
  testing::FixtureStore damaged;
  damaged.addRaw("/index.html", "not a Brotli stream");

  for (const testing::FixtureStore* fixture : {&missing, &damaged}) {
    const AssetStore store = fixture->store();
    const AssetResponse response = handleAssetRequest(store, origin + "/game/car/?x=1", origin);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.mimeType, "text/plain");
    EXPECT_EQ(textOf(response.body), "asset not found: /game/car/");
    expectOnlyTheTwoHeaders(response, origin);
  }
  // The same store still serves what it has.
  EXPECT_EQ(handleAssetRequest(missing.store(), origin + "/learn", origin).status, 200);
}

// Arbitrary bytes as a URL, with and without the origin in front: always an
// answer with the home document's fallback, never a crash.
TEST(HandleAssetRequest, AnswersArbitraryUrls) {
  testing::FixtureStore fixture = testing::screenFixture();
  const AssetStore store = fixture.store();
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 200);
  const std::string alphabet = "/%?#.aF0-_\xFF\xE1\x80";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);

  for (int i = 0; i < 3000; ++i) {
    std::string url = i % 2 == 0 ? origin : std::string();
    const int n = length(random);
    for (int k = 0; k < n; ++k) {
      url += i % 3 == 0 ? static_cast<char>(byte(random)) : alphabet[pick(random)];
    }
    const AssetResponse response = handleAssetRequest(store, url, origin);
    ASSERT_EQ(response.status, 200) << "url #" << i;
    ASSERT_FALSE(response.body.empty()) << "url #" << i;
    ASSERT_EQ(response.headers.size(), 2U) << "url #" << i;
  }
}

}  // namespace
}  // namespace velmora
