#include "fixture_store.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <stdexcept>

namespace velmora::testing {

std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string textOf(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<std::uint8_t> brotliCompress(std::string_view content) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(content.size()) + 16);
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                             bytesOf(content).data(), &size, out.data())) {
    throw std::runtime_error("Brotli compression failed");
  }
  out.resize(size);
  return out;
}

FixtureStore& FixtureStore::add(std::string_view path, std::string_view content) {
  blobs_.push_back(brotliCompress(content));
  rows_.push_back({paths_.emplace_back(path), blobs_.back()});
  return *this;
}

FixtureStore& FixtureStore::addRaw(std::string_view path, std::string_view stored) {
  const std::span<const std::uint8_t> bytes = bytesOf(stored);
  blobs_.emplace_back(bytes.begin(), bytes.end());
  rows_.push_back({paths_.emplace_back(path), blobs_.back()});
  return *this;
}

FixtureStore& FixtureStore::alias(std::string_view path, std::string_view target) {
  const auto row = std::find_if(rows_.begin(), rows_.end(),
                                [&](const AssetEntry& r) { return r.path == target; });
  if (row == rows_.end()) throw std::logic_error("no fixture row " + std::string(target));
  const std::span<const std::uint8_t> data = row->data;
  rows_.push_back({paths_.emplace_back(path), data});
  return *this;
}

AssetStore FixtureStore::store() const { return AssetStore(rows_); }

FixtureStore screenFixture() {
  const std::vector<std::uint8_t> whole = brotliCompress("<!doctype html><title>lost</title>");
  FixtureStore fixture;
  fixture.add("/index.html", homeDocument)
      .add("/learn/index.html", learnDocument)
      .add("/game/fruit-ninja/index.html", fruitDocument)
      .add("/404.html", notFoundDocument)
      .alias("/404/index.html", "/404.html")
      .alias("/_not-found/index.html", "/404.html")
      .add("/englishtopwo.json", dictionary)
      .addRaw("/corrupt", textOf(std::span(whole).first(whole.size() / 2)))
      .add("/corrupt.html", "<!doctype html><title>sound</title>");
  return fixture;
}

}  // namespace velmora::testing
