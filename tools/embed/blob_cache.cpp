#include "blob_cache.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/brotli_expand.hpp"
#include "collect.hpp"

namespace velmora::embed {

namespace fs = std::filesystem;

namespace {

constexpr int quality = BROTLI_MAX_QUALITY;
constexpr int windowBits = BROTLI_MAX_WINDOW_BITS;

std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// FNV-1a: only names the cache file; a reused file is checked byte for byte.
std::uint64_t contentHash(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string blobName(std::string_view bytes) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(contentHash(bytes)));
  return std::string(hex) + "-" + std::to_string(bytes.size()) + "-q" + std::to_string(quality) +
         "w" + std::to_string(windowBits) + ".br";
}

bool expandsTo(const fs::path& file, std::string_view bytes) {
  const std::string stored = readWholeFile(file);
  const auto expanded = expandBrotli(asBytes(stored));
  return expanded && std::equal(expanded->begin(), expanded->end(), asBytes(bytes).begin(),
                                asBytes(bytes).end());
}

std::vector<std::uint8_t> compress(std::string_view bytes) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()));
  if (out.empty()) out.resize(bytes.size() + 1024);
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, windowBits, BROTLI_MODE_GENERIC, bytes.size(),
                             asBytes(bytes).data(), &size, out.data())) {
    throw std::runtime_error("Brotli compression failed");
  }
  out.resize(size);
  return out;
}

}  // namespace

Blob compressToFolder(std::string_view bytes, const fs::path& folder) {
  const fs::path file = folder / blobName(bytes);
  if (fs::exists(file) && expandsTo(file, bytes)) return {file, fs::file_size(file)};

  const std::vector<std::uint8_t> compressed = compress(bytes);
  const fs::path partial = fs::path(file).concat(".part");
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(compressed.data()),
              static_cast<std::streamsize>(compressed.size()));
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  fs::rename(partial, file);
  return {file, compressed.size()};
}

}  // namespace velmora::embed
