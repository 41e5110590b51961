#include "assets/brotli_expand.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fixture_store.hpp"

namespace velmora {
namespace {

using testing::brotliCompress;
using testing::bytesOf;
using testing::textOf;

std::string randomBytes(std::size_t size) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(random));
  return bytes;
}

class BrotliRoundTrip : public ::testing::TestWithParam<std::string> {};

// Sizes around and far beyond the 4,096-byte work buffers, compressible or not.
TEST_P(BrotliRoundTrip, ExpandsToTheOriginal) {
  const std::string& original = GetParam();
  const auto expanded = expandBrotli(brotliCompress(original));
  ASSERT_TRUE(expanded.has_value());
  EXPECT_EQ(textOf(*expanded), original);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BrotliRoundTrip,
                         ::testing::Values(std::string(), std::string("a"), std::string(4096, 'k'),
                                           randomBytes(4095), randomBytes(4097),
                                           randomBytes(300'000), std::string(2'000'000, 'z')));

TEST(BrotliExpand, RejectsDamagedStreams) {
  const std::vector<std::uint8_t> whole = brotliCompress(randomBytes(20'000));
  std::vector<std::uint8_t> trailing = whole;
  trailing.push_back(0);
  std::vector<std::uint8_t> flipped = whole;
  flipped[flipped.size() / 2] ^= 0xFF;

  EXPECT_FALSE(expandBrotli({}).has_value()) << "empty";
  EXPECT_FALSE(expandBrotli(std::span(whole).first(whole.size() - 1)).has_value()) << "truncated";
  EXPECT_FALSE(expandBrotli(std::span(whole).first(5000)).has_value()) << "cut inside";
  EXPECT_FALSE(expandBrotli(trailing).has_value()) << "stray byte after the stream";
  EXPECT_FALSE(expandBrotli(bytesOf("<!doctype html>")).has_value()) << "not compressed";
}

}  // namespace
}  // namespace velmora
