#include "app/data_folder.hpp"

#include <glib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace velmora {

namespace {

std::string joined(std::string_view base, std::string_view name) {
  return (std::filesystem::path(base) / name).string();
}

}  // namespace

std::optional<std::string> ensureFolder(const std::string& path) {
  if (g_mkdir_with_parents(path.c_str(), 0700) == 0) return std::nullopt;
  const int error = errno;
  return std::string(g_strerror(error));
}

UserFolders::UserFolders(std::string_view applicationId) {
  dataDir_ = prepare("XDG_DATA_HOME", ".local/share", applicationId);
  cacheDir_ = prepare("XDG_CACHE_HOME", ".cache", applicationId);
}

UserFolders::~UserFolders() {
  for (const std::string& folder : standIns_) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
}

std::string UserFolders::prepare(const char* variable, std::string_view defaultUnderHome,
                                 std::string_view applicationId) {
  // The same choice GLib makes for g_get_user_data_dir and g_get_user_cache_dir.
  const char* set = g_getenv(variable);
  const std::string base =
      set != nullptr && *set != '\0' ? std::string(set) : joined(g_get_home_dir(), defaultUnderHome);
  const std::string folder = joined(base, applicationId);
  const std::optional<std::string> why = ensureFolder(folder);
  if (!why) return folder;

  if (!problem_) problem_ = "cannot create the folder " + folder + " (" + *why + ")";
  if (ensureFolder(base)) {
    gchar* standIn = g_dir_make_tmp("velmora-XXXXXX", nullptr);
    if (standIn != nullptr) {
      standIns_.emplace_back(standIn);
      g_setenv(variable, standIn, TRUE);
      g_free(standIn);
    }
  }
  return folder;
}

}  // namespace velmora
