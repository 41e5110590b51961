#include "assets/utf8_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "fixture_store.hpp"

namespace velmora {
namespace {

using testing::bytesOf;

constexpr std::string_view fffd = "\xEF\xBF\xBD";

struct Utf8Case {
  std::string input;
  std::string expected;
  std::size_t firstInvalid;
};

void PrintTo(const Utf8Case& c, std::ostream* out) {
  for (const char ch : c.input) *out << std::hex << (static_cast<int>(ch) & 0xFF) << ' ';
}

class Utf8Replacement : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Replacement, ReplacesEachIllFormedPartWithOneFFFD) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(utf8WithReplacement(bytesOf(c.input)), c.expected);
  EXPECT_EQ(firstInvalidUtf8(bytesOf(c.input)), c.firstInvalid);
}

const std::string r(fffd);

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Replacement,
    ::testing::Values(
        Utf8Case{"", "", 0}, Utf8Case{"abc", "abc", 3},
        // Karen text and a four-byte character stay as they are.
        Utf8Case{"\xE1\x80\x80\xE1\x80\xBB", "\xE1\x80\x80\xE1\x80\xBB", 6},
        Utf8Case{"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 4},
        // Bytes that never start a sequence.
        Utf8Case{"a\xFF" "b", "a" + r + "b", 1}, Utf8Case{"\x80\xBF", r + r, 0},
        Utf8Case{"\xC0\xAF", r + r, 0}, Utf8Case{"\xF5\x80", r + r, 0},
        // A cut-off sequence is one U+FFFD, whatever follows.
        Utf8Case{"\xE1\x80", r, 0}, Utf8Case{"\xE1\x80z", r + "z", 0},
        Utf8Case{"\xF0\x9F\x98" "a", r + "a", 0},
        // Overlong forms, surrogates and code points past U+10FFFF.
        Utf8Case{"\xE0\x80\x80", r + r + r, 0}, Utf8Case{"\xED\xA0\x80", r + r + r, 0},
        Utf8Case{"\xF0\x80\x80\x80", r + r + r + r, 0},
        Utf8Case{"\xF4\x90\x80\x80", r + r + r + r, 0}));

}  // namespace
}  // namespace velmora
