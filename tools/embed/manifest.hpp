#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::embed {

struct Alias {
  std::string path;    // served path, e.g. "/learn/index.html"
  std::string target;  // path of the file whose bytes it serves
};

// What the embedding manifest says beyond "every file is served":
//   alias <path> <target>   <path> answers with the bytes of <target>
//   skip <glob>             files under the data folder matching <glob> (on the
//                           file name, or on the relative path when the glob
//                           holds a "/") are not served
// Blank lines and lines starting with "#" are ignored.
struct Manifest {
  std::vector<Alias> aliases;
  std::vector<std::string> skipGlobs;
};

// Throws std::runtime_error naming the file and line of a malformed line.
Manifest readManifest(const std::filesystem::path& file);

}  // namespace velmora::embed
