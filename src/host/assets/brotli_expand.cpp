#include "assets/brotli_expand.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <memory>

namespace velmora {

namespace {

struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

constexpr std::size_t workBufferSize = 4096;

}  // namespace

std::optional<std::vector<std::uint8_t>> expandBrotli(std::span<const std::uint8_t> compressed) {
  const std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;

  std::vector<std::uint8_t> out;
  out.reserve(compressed.size());
  std::array<std::uint8_t, workBufferSize> work{};

  std::size_t consumed = 0;
  for (;;) {
    // Input is handed over at most one work buffer at a time.
    const std::size_t chunk = std::min(workBufferSize, compressed.size() - consumed);
    std::size_t availableIn = chunk;
    const std::uint8_t* nextIn = compressed.data() + consumed;
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      std::size_t availableOut = work.size();
      std::uint8_t* nextOut = work.data();
      result = BrotliDecoderDecompressStream(decoder.get(), &availableIn, &nextIn, &availableOut,
                                             &nextOut, nullptr);
      out.insert(out.end(), work.data(), nextOut);
    }
    consumed += chunk - availableIn;
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes after the end of the stream mean the entry is damaged.
        if (consumed != compressed.size()) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        if (consumed == compressed.size()) return std::nullopt;  // truncated
        break;
      default:
        return std::nullopt;
    }
  }
}

}  // namespace velmora
