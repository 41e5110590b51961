#include "assets/mime_type.hpp"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

using Bytes = std::span<const std::uint8_t>;

struct Signature {
  std::size_t offset;
  std::string_view magic;
  std::string_view mimeType;
};

bool hasAt(Bytes bytes, std::size_t offset, std::string_view magic) {
  if (bytes.size() < offset + magic.size()) return false;
  return std::equal(magic.begin(), magic.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                    [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

using namespace std::string_view_literals;

// Checked in order; the first match decides. RIFF containers are told apart by
// their form type at offset 8, MP4 by the "ftyp" box at offset 4.
constexpr std::array binarySignatures{
    Signature{0, "\x89PNG\r\n\x1A\n"sv, "image/png"},
    Signature{0, "\xFF\xD8\xFF"sv, "image/jpeg"},
    Signature{0, "GIF87a"sv, "image/gif"},
    Signature{0, "GIF89a"sv, "image/gif"},
    Signature{8, "WEBP"sv, "image/webp"},
    Signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"},
    Signature{0, "\x00\x01\x00\x00\x00"sv, "application/font-sfnt"},
    Signature{0, "OTTO"sv, "font/otf"},
    Signature{0, "wOFF"sv, "font/woff"},
    Signature{0, "wOF2"sv, "font/woff2"},
    Signature{0, "%PDF-"sv, "application/pdf"},
    Signature{0, "PK\x03\x04"sv, "application/zip"},
    Signature{0, "PK\x05\x06"sv, "application/zip"},
    Signature{0, "\x1F\x8B\x08"sv, "application/gzip"},
    Signature{0, "ID3"sv, "audio/mpeg"},
    Signature{0, "\xFF\xFB"sv, "audio/mpeg"},
    Signature{0, "\xFF\xF3"sv, "audio/mpeg"},
    Signature{0, "\xFF\xF2"sv, "audio/mpeg"},
    Signature{4, "ftyp"sv, "video/mp4"},
    Signature{8, "WAVE"sv, "audio/wav"},
    Signature{0, "OggS"sv, "audio/ogg"},
    Signature{0, "fLaC"sv, "audio/flac"},
    Signature{0, "\x1A\x45\xDF\xA3"sv, "video/webm"},
    Signature{0, "\x00" "asm"sv, "application/wasm"},
};

// Tags that open an HTML document; each must be followed by a space or ">".
constexpr std::array htmlStarts{
    "<!DOCTYPE HTML"sv, "<HTML"sv, "<HEAD"sv, "<SCRIPT"sv, "<IFRAME"sv, "<H1"sv,
    "<DIV"sv,           "<FONT"sv, "<TABLE"sv, "<A"sv,     "<STYLE"sv,  "<TITLE"sv,
    "<B"sv,             "<BODY"sv, "<BR"sv,    "<P"sv,     "<!--"sv,
};

std::uint8_t upper(std::uint8_t b) { return b >= 'a' && b <= 'z' ? static_cast<std::uint8_t>(b - 32) : b; }

bool isHtmlStart(Bytes text) {
  return std::any_of(htmlStarts.begin(), htmlStarts.end(), [text](std::string_view tag) {
    if (text.size() <= tag.size()) return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
      if (upper(text[i]) != static_cast<std::uint8_t>(tag[i])) return false;
    }
    const std::uint8_t next = text[tag.size()];
    return next == ' ' || next == '>';
  });
}

bool isRiff(Bytes bytes) { return hasAt(bytes, 0, "RIFF"); }

std::string_view sniffText(Bytes bytes) {
  if (hasAt(bytes, 0, "#!")) return "text/x-shellscript";
  std::size_t start = 0;
  while (start < bytes.size() &&
         (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\n' ||
          bytes[start] == '\r' || bytes[start] == '\f')) {
    ++start;
  }
  const Bytes text = bytes.subspan(start);
  if (isHtmlStart(text)) return "text/html";
  if (hasAt(text, 0, "<?xml")) return "text/xml";
  return {};
}

struct ExtensionType {
  std::string_view extension;
  std::string_view mimeType;
};

constexpr std::array extensionTypes{
    ExtensionType{"bin", "application/octet-stream"},
    ExtensionType{"css", "text/css"},
    ExtensionType{"less", "text/css"},
    ExtensionType{"sass", "text/css"},
    ExtensionType{"styl", "text/css"},
    ExtensionType{"csv", "text/csv"},
    ExtensionType{"html", "text/html"},
    ExtensionType{"ico", "image/vnd.microsoft.icon"},
    ExtensionType{"js", "text/javascript"},
    ExtensionType{"mjs", "text/javascript"},
    ExtensionType{"json", "application/json"},
    ExtensionType{"jsonld", "application/ld+json"},
    ExtensionType{"mp4", "video/mp4"},
    ExtensionType{"rtf", "application/rtf"},
    ExtensionType{"svg", "image/svg+xml"},
    ExtensionType{"txt", "text/plain"},
};

std::string_view typeForExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
  for (const ExtensionType& row : extensionTypes) {
    if (row.extension == extension) return row.mimeType;
  }
  return "text/html";
}

}  // namespace

std::string_view sniffMimeType(Bytes bytes) {
  for (const Signature& signature : binarySignatures) {
    if (!hasAt(bytes, signature.offset, signature.magic)) continue;
    if (signature.offset == 8 && !isRiff(bytes)) continue;
    return signature.mimeType;
  }
  return sniffText(bytes);
}

std::string_view mimeTypeFor(Bytes bytes, std::string_view path) {
  if (!path.ends_with(".svg")) {
    const std::string_view sniffed = sniffMimeType(bytes);
    if (!sniffed.empty()) return sniffed;
  }
  return typeForExtension(path);
}

}  // namespace velmora
