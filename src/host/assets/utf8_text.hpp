#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace velmora {

// Offset of the first byte that does not belong to a well-formed UTF-8
// sequence, or bytes.size() when all of it is well formed.
[[nodiscard]] std::size_t firstInvalidUtf8(std::span<const std::uint8_t> bytes);

// The bytes read as UTF-8, each ill-formed part (the longest prefix of a valid
// sequence, or else a single byte) replaced by U+FFFD.
[[nodiscard]] std::string utf8WithReplacement(std::span<const std::uint8_t> bytes);

}  // namespace velmora
