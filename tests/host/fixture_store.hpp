#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_store.hpp"

namespace velmora::testing {

std::span<const std::uint8_t> bytesOf(std::string_view text);
std::string textOf(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> brotliCompress(std::string_view content);

// A small asset table built in memory: each row is compressed here, and the
// store views bytes that this object keeps alive.
class FixtureStore {
 public:
  FixtureStore() = default;
  // Rows view this object's storage: copying would leave them dangling.
  FixtureStore(const FixtureStore&) = delete;
  FixtureStore& operator=(const FixtureStore&) = delete;
  FixtureStore(FixtureStore&&) = default;
  FixtureStore& operator=(FixtureStore&&) = default;

  // Stores `content` Brotli-compressed under `path`.
  FixtureStore& add(std::string_view path, std::string_view content);
  // Stores `stored` as it is, e.g. a damaged stream.
  FixtureStore& addRaw(std::string_view path, std::string_view stored);
  // Lets `path` view the very bytes stored under `target`.
  FixtureStore& alias(std::string_view path, std::string_view target);

  [[nodiscard]] AssetStore store() const;

 private:
  std::deque<std::string> paths_;
  std::deque<std::vector<std::uint8_t>> blobs_;
  std::vector<AssetEntry> rows_;
};

inline constexpr std::string_view homeDocument = "<!doctype html><title>home</title>";
inline constexpr std::string_view learnDocument = "<!doctype html><title>learn</title>";
inline constexpr std::string_view fruitDocument = "<!doctype html><title>fruit</title>";
inline constexpr std::string_view notFoundDocument = "<!doctype html><title>not found</title>";
inline constexpr std::string_view dictionary = R"([{"word":"a","meaning":"x"}])";

// A miniature of the shipped table: the home, two screen and the not-found
// documents (the latter under three paths, one blob), a data file, and an
// entry "/corrupt" whose stream is damaged, next to a sound "/corrupt.html".
FixtureStore screenFixture();

}  // namespace velmora::testing
