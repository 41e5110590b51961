#include "app/data_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class EnsureFolder : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("velmora-folder-" + std::to_string(getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void makeFile(const fs::path& path) const { std::ofstream(path) << "not a folder"; }

  fs::path root_;
};

TEST_F(EnsureFolder, CreatesMissingParentsForTheOwnerOnly) {
  const fs::path folder = root_ / "data" / "org.velmora.typing.tutor";
  EXPECT_EQ(ensureFolder(folder), std::nullopt);
  ASSERT_TRUE(fs::is_directory(folder));
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700U);
  // A folder that is already there is fine.
  EXPECT_EQ(ensureFolder(folder), std::nullopt);
}

TEST_F(EnsureFolder, SaysWhyWhenAFileTakesTheNameOrAParentsName) {
  makeFile(root_ / "taken");
  makeFile(root_ / "parent");
  for (const fs::path& folder : {root_ / "taken", root_ / "parent" / "data" / "app"}) {
    const std::optional<std::string> why = ensureFolder(folder);
    ASSERT_TRUE(why.has_value()) << folder;
    EXPECT_FALSE(why->empty());
    EXPECT_FALSE(fs::is_directory(folder));
  }
}

// The user's folders as the tutor finds them: each case spoils the data or
// cache folder (or neither) under a private root.
struct FoldersCase {
  std::string name;
  std::function<void(const fs::path& root)> spoil;
  bool persistent;
  // Whether XDG_DATA_HOME / XDG_CACHE_HOME must point at a stand-in.
  bool dataStandIn;
  bool cacheStandIn;
};

void PrintTo(const FoldersCase& c, std::ostream* out) { *out << c.name; }

class UserFoldersTest : public testing::TestWithParam<FoldersCase> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("velmora-user-folders-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
    fs::remove_all(root_);
  }

  fs::path root_;
};

void makeFileAt(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "not a folder";
}

TEST_P(UserFoldersTest, KeepsDataOnlyWhereTheSandboxCanUseTheFolders) {
  const FoldersCase& c = GetParam();
  c.spoil(root_);
  const std::string app = "org.velmora.typing.tutor";
  const fs::path dataHome = getenv("XDG_DATA_HOME");
  const fs::path cacheHome = getenv("XDG_CACHE_HOME");
  std::vector<fs::path> standIns;
  {
    const UserFolders folders(app);
    EXPECT_EQ(folders.dataDir(), (dataHome / app).string());
    EXPECT_EQ(folders.cacheDir(), (cacheHome / app).string());
    EXPECT_EQ(folders.persistent(), c.persistent);
    EXPECT_EQ(folders.problem().has_value(), !c.persistent);
    if (c.persistent) {
      EXPECT_TRUE(fs::is_directory(folders.dataDir()));
      EXPECT_TRUE(fs::is_directory(folders.cacheDir()));
    } else {
      EXPECT_EQ(folders.problem()->find('\n'), std::string::npos);
    }
    // A stand-in is an empty folder of its own; otherwise the variable stays.
    const std::tuple<const char*, fs::path, bool> variables[] = {
        {"XDG_DATA_HOME", dataHome, c.dataStandIn}, {"XDG_CACHE_HOME", cacheHome, c.cacheStandIn}};
    for (const auto& [variable, before, standIn] : variables) {
      const fs::path now = getenv(variable);
      EXPECT_EQ(now != before, standIn) << variable << " = " << now;
      if (standIn) {
        EXPECT_TRUE(fs::is_directory(now) && fs::is_empty(now)) << now;
        standIns.push_back(now);
      }
    }
  }
  for (const fs::path& standIn : standIns) {
    EXPECT_FALSE(fs::exists(standIn)) << "the stand-in " << standIn << " was left behind";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Setups, UserFoldersTest,
    testing::Values(
        FoldersCase{"Usable", [](const fs::path&) {}, true, false, false},
        FoldersCase{"DataFolderTakenByAFile",
                    [](const fs::path& root) {
                      makeFileAt(root / "data" / "org.velmora.typing.tutor");
                    },
                    false, false, false},
        FoldersCase{"CacheFolderTakenByAFile",
                    [](const fs::path& root) {
                      makeFileAt(root / "cache" / "org.velmora.typing.tutor");
                    },
                    false, false, false},
        FoldersCase{"DataHomeIsAFile", [](const fs::path& root) { makeFileAt(root / "data"); },
                    false, true, false},
        FoldersCase{"CacheHomeUnderAFile",
                    [](const fs::path& root) {
                      makeFileAt(root / "file");
                      setenv("XDG_CACHE_HOME", (root / "file" / "cache").c_str(), 1);
                    },
                    false, false, true}),
    [](const testing::TestParamInfo<FoldersCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace velmora
