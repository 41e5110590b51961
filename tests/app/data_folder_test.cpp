#include "app/data_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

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

}  // namespace
}  // namespace velmora
