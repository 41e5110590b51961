#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

// Request targets exactly as they reach the handler, which an HTTP layer in
// front of it could easily decode, normalise or refuse first. Each must be
// answered with status 200, `mimeType` and the bytes stored under
// `answeredBy`: the web view hands the handler such URLs unchanged, so a test
// server must too. The word list is the answer that tells a decoded path
// apart, as every screen path shares one document.
struct RawTargetCase {
  std::string name;
  std::string target;
  std::string_view answeredBy;
  std::string_view mimeType;
};

inline void PrintTo(const RawTargetCase& c, std::ostream* out) { *out << c.name; }

inline std::vector<RawTargetCase> rawTargetCases() {
  constexpr std::string_view home = "/index.html";
  constexpr std::string_view words = "/englishtopwo.json";
  constexpr std::string_view html = "text/html";
  constexpr std::string_view json = "application/json";
  return {
      // Escaped "?" and "#" belong to the path: no query or fragment is cut.
      {"EscapedQuestionMark", "/englishtopwo.json%3Fx=1", home, html},
      {"EscapedHash", "/englishtopwo.json%23top", home, html},
      {"QueryAndFragment", "/englishtopwo.json?x=1#top", words, json},
      // Decoded once, by the handler.
      {"EscapedDot", "/englishtopwo%2Ejson", words, json},
      {"EscapedPercent", "/englishtopwo%252Ejson", home, html},
      // Escapes that decode to nothing sensible are no error.
      {"EscapedNul", "/englishtopwo.json%00", home, html},
      {"InvalidEscape", "/englishtopwo.json%zz", home, html},
      {"LonePercent", "/englishtopwo.json%", home, html},
      {"InvalidEscapeInQuery", "/englishtopwo.json?q=%zz", words, json},
      // A very long request line is answered like any missing path.
      {"HundredKilobytePath", "/" + std::string(100 * 1024, 'a'), home, html},
  };
}

}  // namespace velmora::testing
