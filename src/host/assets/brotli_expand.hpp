#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

// Expands one complete Brotli stream into a fresh buffer. Returns nothing when
// the stream is corrupt, truncated or followed by stray bytes.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> expandBrotli(
    std::span<const std::uint8_t> compressed);

}  // namespace velmora
