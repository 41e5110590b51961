#include "manifest.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::embed {

Manifest readManifest(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());

  Manifest manifest;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string directive;
    if (!(words >> directive) || directive.starts_with('#')) continue;

    std::vector<std::string> args;
    for (std::string word; words >> word;) args.push_back(word);
    const auto fail = [&](const std::string& why) {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + why);
    };

    if (directive == "alias") {
      if (args.size() != 2) fail("expected: alias <path> <target>");
      if (!args[0].starts_with('/') || !args[1].starts_with('/')) fail("paths must start with \"/\"");
      manifest.aliases.push_back({args[0], args[1]});
    } else if (directive == "skip") {
      if (args.size() != 1) fail("expected: skip <glob>");
      manifest.skipGlobs.push_back(args[0]);
    } else {
      fail("unknown directive \"" + directive + "\"");
    }
  }
  return manifest;
}

}  // namespace velmora::embed
