#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Makes sure `path` is a folder, creating it and any missing parents (new
// ones readable by the owner only). Returns nullopt when it is there, else
// why not, e.g. "Not a directory" when a file takes its name or a parent's.
[[nodiscard]] std::optional<std::string> ensureFolder(const std::string& path);

// The application's website data and cache folders under the user's data and
// cache folders ($XDG_DATA_HOME, $XDG_CACHE_HOME, or their defaults under
// $HOME), created up front. WebKit's sandbox ends the whole program when a
// folder it is given, or any path it binds under the user's folders, cannot
// be made, so:
// - when the application's folders cannot be created, `problem` says why
//   and website data is to be kept in memory only (not `persistent`);
// - when a user folder itself cannot be one (a file takes its name or a
//   parent's), its variable is pointed at an empty stand-in folder for this
//   run, which is removed again when this object goes.
// Build it before anything asks GLib for these folders: GLib reads the
// variables once.
class UserFolders {
 public:
  explicit UserFolders(std::string_view applicationId);
  ~UserFolders();
  UserFolders(const UserFolders&) = delete;
  UserFolders& operator=(const UserFolders&) = delete;

  [[nodiscard]] const std::string& dataDir() const { return dataDir_; }
  [[nodiscard]] const std::string& cacheDir() const { return cacheDir_; }
  [[nodiscard]] bool persistent() const { return !problem_; }
  // One line (no line break) naming the folder and the reason.
  [[nodiscard]] const std::optional<std::string>& problem() const { return problem_; }

 private:
  std::string prepare(const char* variable, std::string_view defaultUnderHome,
                      std::string_view applicationId);

  std::string dataDir_;
  std::string cacheDir_;
  std::optional<std::string> problem_;
  std::vector<std::string> standIns_;
};

}  // namespace velmora
