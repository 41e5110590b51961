#include "collect.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmora::embed {

namespace fs = std::filesystem;

namespace {

bool isHidden(const fs::path& relative) {
  return std::any_of(relative.begin(), relative.end(),
                     [](const fs::path& part) { return part.string().starts_with('.'); });
}

bool isSkipped(const fs::path& relative, const std::vector<std::string>& skipGlobs) {
  const std::string whole = relative.generic_string();
  const std::string name = relative.filename().string();
  return std::any_of(skipGlobs.begin(), skipGlobs.end(), [&](const std::string& glob) {
    const bool onPath = glob.find('/') != std::string::npos;
    return fnmatch(glob.c_str(), (onPath ? whole : name).c_str(), onPath ? FNM_PATHNAME : 0) == 0;
  });
}

}  // namespace

std::string readWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<SourceFile> collectFiles(const fs::path& folder, const std::vector<std::string>& skipGlobs) {
  if (!fs::is_directory(folder)) throw std::runtime_error("not a folder: " + folder.string());

  std::vector<SourceFile> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = entry.path().lexically_relative(folder);
    if (isHidden(relative) || isSkipped(relative, skipGlobs)) continue;
    files.push_back({"/" + relative.generic_string(), entry.path(), readWholeFile(entry.path())});
  }
  std::sort(files.begin(), files.end(),
            [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace velmora::embed
