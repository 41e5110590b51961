#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

// MIME type of an asset: from the leading magic numbers of its bytes when they
// name one (never for ".svg" names), otherwise from the text after the last
// "." of the requested name; unknown extensions and names without one give
// "text/html". The result points at static storage.
[[nodiscard]] std::string_view mimeTypeFor(std::span<const std::uint8_t> bytes,
                                           std::string_view path);

// The sniffing step alone: the type the leading bytes announce, or an empty
// view when they announce none.
[[nodiscard]] std::string_view sniffMimeType(std::span<const std::uint8_t> bytes);

}  // namespace velmora
