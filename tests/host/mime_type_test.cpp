#include "assets/mime_type.hpp"

#include <gtest/gtest.h>

#include <string>

#include "fixture_store.hpp"

namespace velmora {
namespace {

using testing::bytesOf;
using namespace std::string_literals;

struct MimeCase {
  std::string bytes;
  std::string path;
  std::string_view expected;
};

void PrintTo(const MimeCase& c, std::ostream* out) {
  *out << '"' << c.path << "\" expecting " << c.expected;
}

class MimeTypeForTest : public ::testing::TestWithParam<MimeCase> {};

TEST_P(MimeTypeForTest, DecidesTheType) {
  const MimeCase& c = GetParam();
  EXPECT_EQ(mimeTypeFor(bytesOf(c.bytes), c.path), c.expected);
}

// Sniffed signatures, each under a name whose extension would say otherwise.
INSTANTIATE_TEST_SUITE_P(
    Signatures, MimeTypeForTest,
    ::testing::Values(
        MimeCase{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "images/background.png", "image/png"},
        MimeCase{"\x89PNG\r\n\x1A\n"s, "x.txt", "image/png"},
        MimeCase{"\xFF\xD8\xFF\xE0\0\x10JFIF"s, "x.txt", "image/jpeg"},
        MimeCase{"GIF89a\x01\0"s, "x.txt", "image/gif"},
        MimeCase{"GIF87a\x01\0"s, "x.txt", "image/gif"},
        MimeCase{"RIFF\x24\0\0\0WEBPVP8 "s, "x.txt", "image/webp"},
        MimeCase{"\0\0\x01\0\x01\0\x20\x20"s, "x.txt", "image/vnd.microsoft.icon"},
        MimeCase{"\0\x01\0\0\0\x0F\0\x80"s, "fonts/Velmora-Regular.ttf", "application/font-sfnt"},
        MimeCase{"OTTO\0\x0B\0\x80"s, "x.txt", "font/otf"},
        MimeCase{"wOFF\0\x01\0\0"s, "x.txt", "font/woff"},
        MimeCase{"wOF2\0\x01\0\0"s, "x.txt", "font/woff2"},
        MimeCase{"%PDF-1.7\n"s, "x.txt", "application/pdf"},
        MimeCase{"PK\x03\x04\x14\0"s, "x.txt", "application/zip"},
        MimeCase{"\x1F\x8B\x08\0\0\0"s, "x.txt", "application/gzip"},
        MimeCase{"ID3\x04\0\0"s, "x.txt", "audio/mpeg"},
        MimeCase{"\xFF\xFB\x90\x64"s, "x.txt", "audio/mpeg"},
        MimeCase{"\0\0\0\x20" "ftypisom"s, "x.txt", "video/mp4"},
        MimeCase{"RIFF\x24\0\0\0WAVEfmt "s, "x.txt", "audio/wav"},
        MimeCase{"OggS\0\x02"s, "x.txt", "audio/ogg"},
        MimeCase{"\0asm\x01\0\0\0"s, "x.txt", "application/wasm"},
        // Text kinds: HTML after leading white space, any case, then ">" or " ".
        MimeCase{"<!DOCTYPE html><html>"s, "x.txt", "text/html"},
        MimeCase{" \t\r\n<!doctype html>"s, "x.json", "text/html"},
        MimeCase{"<HTML lang=en>"s, "x.txt", "text/html"},
        MimeCase{"<html>"s, "englishtopwo.json", "text/html"},
        MimeCase{"<!-- note -->"s, "x.txt", "text/html"},
        MimeCase{"<?xml version=\"1.0\"?><a/>"s, "x.txt", "text/xml"},
        MimeCase{"#!/bin/sh\necho\n"s, "x.txt", "text/x-shellscript"}));

// Nothing recognisable in the bytes: the extension decides.
INSTANTIATE_TEST_SUITE_P(
    Extensions, MimeTypeForTest,
    ::testing::Values(
        MimeCase{"x", "a.bin", "application/octet-stream"}, MimeCase{"x", "a.css", "text/css"},
        MimeCase{"x", "a.less", "text/css"}, MimeCase{"x", "a.sass", "text/css"},
        MimeCase{"x", "a.styl", "text/css"}, MimeCase{"x", "a.csv", "text/csv"},
        MimeCase{"x", "a.html", "text/html"}, MimeCase{"x", "a.ico", "image/vnd.microsoft.icon"},
        MimeCase{"x", "assets/main-DLs4ZAek.js", "text/javascript"},
        MimeCase{"x", "a.mjs", "text/javascript"},
        MimeCase{"[]", "englishtopwo.json", "application/json"},
        MimeCase{"x", "a.jsonld", "application/ld+json"}, MimeCase{"x", "a.mp4", "video/mp4"},
        MimeCase{"x", "a.rtf", "application/rtf"}, MimeCase{"x", "a.svg", "image/svg+xml"},
        MimeCase{"plain words", "a.txt", "text/plain"},
        // Unknown extensions and names without one.
        MimeCase{"x", "learn", "text/html"}, MimeCase{"x", "index.htm", "text/html"},
        MimeCase{"x", "a.JS", "text/html"}, MimeCase{"x", "a.b/c", "text/html"},
        MimeCase{"x", "js", "text/javascript"}, MimeCase{"", "a.css", "text/css"},
        MimeCase{"x", "", "text/html"},
        // Almost-signatures are no signatures.
        MimeCase{"<htmlx>", "a.txt", "text/plain"}, MimeCase{"<!DOCTYPE html", "a.css", "text/css"},
        MimeCase{"\x89PNG", "a.css", "text/css"}, MimeCase{"RIFF\x24\0\0\0AVI "s, "a.css", "text/css"},
        MimeCase{"xxxxxxxxWEBP", "a.css", "text/css"}, MimeCase{"\0\x01\0\0"s, "a.css", "text/css"},
        // ".svg" skips sniffing, even for XML or HTML bytes.
        MimeCase{"<?xml version=\"1.0\"?><svg/>", "icons/logo.svg", "image/svg+xml"},
        MimeCase{"<html>", "a.svg", "image/svg+xml"}));

}  // namespace
}  // namespace velmora
