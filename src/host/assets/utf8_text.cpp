#include "assets/utf8_text.hpp"

namespace velmora {

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at `at`, or 0 when it is
// ill-formed; `prefix` receives how many bytes form the longest prefix of a
// valid sequence (at least 1), which is what one U+FFFD replaces.
std::size_t sequenceLength(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t& prefix) {
  const std::uint8_t lead = bytes[at];
  prefix = 1;
  if (lead < 0x80) return 1;

  std::size_t length = 0;
  std::uint8_t secondLow = 0x80;
  std::uint8_t secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;   // no overlong forms
    if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;   // no overlong forms
    if (lead == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }

  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= bytes.size()) return 0;
    const std::uint8_t b = bytes[at + i];
    const std::uint8_t low = i == 1 ? secondLow : std::uint8_t{0x80};
    const std::uint8_t high = i == 1 ? secondHigh : std::uint8_t{0xBF};
    if (b < low || b > high) return 0;
    prefix = i + 1;
  }
  return length;
}

}  // namespace

std::size_t firstInvalidUtf8(std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  std::size_t prefix = 0;
  while (at < bytes.size()) {
    const std::size_t length = sequenceLength(bytes, at, prefix);
    if (length == 0) return at;
    at += length;
  }
  return at;
}

std::string utf8WithReplacement(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t at = 0;
  std::size_t prefix = 0;
  while (at < bytes.size()) {
    const std::size_t length = sequenceLength(bytes, at, prefix);
    if (length == 0) {
      text.append(replacementCharacter);
      at += prefix;
    } else {
      text.append(reinterpret_cast<const char*>(bytes.data() + at), length);
      at += length;
    }
  }
  return text;
}

}  // namespace velmora
