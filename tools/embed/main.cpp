// velmora-embed: turns the front end's staging folder and the data folder into
// the asset table linked into the executable.
//
//   velmora-embed --web <staging folder> --data <assets folder>
//                 --manifest <embed-manifest.txt> --out <folder>
//
// Writes <out>/asset_blobs.S (the compressed blobs, by .incbin of the files in
// <out>/blobs/) and <out>/asset_table.cpp (path -> blob). Files with identical
// contents are stored once; manifest aliases share the blob of their target.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "blob_cache.hpp"
#include "collect.hpp"
#include "emit.hpp"
#include "manifest.hpp"

namespace fs = std::filesystem;
using namespace velmora::embed;

namespace {

struct Options {
  fs::path web;
  fs::path data;
  fs::path manifest;
  fs::path out;
};

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) throw std::runtime_error("missing value after " + std::string(flag));
    const fs::path value = argv[++i];
    if (flag == "--web") options.web = value;
    else if (flag == "--data") options.data = value;
    else if (flag == "--manifest") options.manifest = value;
    else if (flag == "--out") options.out = value;
    else throw std::runtime_error("unknown option " + std::string(flag));
  }
  if (options.web.empty() || options.data.empty() || options.manifest.empty() || options.out.empty()) {
    throw std::runtime_error("usage: velmora-embed --web DIR --data DIR --manifest FILE --out DIR");
  }
  return options;
}

// Blob files left from earlier builds that this table no longer uses.
void removeStaleBlobs(const fs::path& folder, const std::vector<Blob>& blobs) {
  std::vector<fs::path> stale;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const bool used = std::any_of(blobs.begin(), blobs.end(),
                                  [&](const Blob& b) { return b.file == entry.path(); });
    if (!used) stale.push_back(entry.path());
  }
  for (const fs::path& file : stale) fs::remove(file);
}

void run(const Options& options) {
  const Manifest manifest = readManifest(options.manifest);

  std::vector<SourceFile> files = collectFiles(options.web, {});
  for (SourceFile& file : collectFiles(options.data, manifest.skipGlobs)) files.push_back(std::move(file));

  const fs::path blobFolder = options.out / "blobs";
  fs::create_directories(blobFolder);

  std::map<std::string, std::size_t> blobOfPath;
  std::map<std::string_view, std::size_t> blobOfContent;
  std::vector<Blob> blobs;
  std::size_t expandedTotal = 0;
  for (const SourceFile& file : files) {
    if (blobOfPath.contains(file.path)) {
      throw std::runtime_error(file.path + " exists in both " + options.web.string() + " and " +
                               options.data.string());
    }
    auto [it, added] = blobOfContent.try_emplace(file.bytes, blobs.size());
    if (added) blobs.push_back(compressToFolder(file.bytes, blobFolder));
    blobOfPath[file.path] = it->second;
    expandedTotal += file.bytes.size();
  }

  for (const Alias& alias : manifest.aliases) {
    if (blobOfPath.contains(alias.path)) {
      throw std::runtime_error("alias " + alias.path + " names a path that is already a file");
    }
    const auto target = blobOfPath.find(alias.target);
    if (target == blobOfPath.end()) {
      throw std::runtime_error("alias " + alias.path + ": no file " + alias.target);
    }
    blobOfPath[alias.path] = target->second;
  }
  if (!blobOfPath.contains("/index.html")) {
    throw std::runtime_error("no /index.html in " + options.web.string() +
                             ": the home document is the fallback of every request");
  }

  std::vector<TableRow> rows;
  std::size_t compressedTotal = 0;
  for (const auto& [path, blob] : blobOfPath) rows.push_back({path, blob});
  for (const Blob& blob : blobs) compressedTotal += blob.compressedSize;

  writeTextFile(options.out / "asset_blobs.S", assemblySource(blobs));
  writeTextFile(options.out / "asset_table.cpp", tableSource(rows, blobs));
  removeStaleBlobs(blobFolder, blobs);

  std::printf("velmora-embed: %zu paths, %zu blobs, %zu bytes of files stored as %zu compressed bytes\n",
              rows.size(), blobs.size(), expandedTotal, compressedTotal);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    run(parseOptions(argc, argv));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora-embed: error: %s\n", error.what());
    return 1;
  }
}
