/*
 * Checks the size and existence answers against a real temporary folder.
 */
#include "app/device/FileHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

TEST(FileHelper, SizeAndExistenceOfWhatIsAtAPath) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("orlyx-filehelper-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "five.amr", std::ios::binary) << "12345";
  // Opening the stream is enough to create the file, with nothing in it.
  std::ofstream(dir / "empty.amr", std::ios::binary);
  const struct {
    std::filesystem::path path;
    int32_t size;
    bool exists;
  } cases[] = {{dir / "five.amr", 5, true}, {dir / "empty.amr", 0, true}, {dir / "missing.amr", -1, false}};
  // A size of −1 tells a missing file from an empty one, which gives 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(FileHelper::getFileSize(c.path.string()), c.size);
    EXPECT_EQ(FileHelper::fileExistsAtPath(c.path.string()), c.exists);
  }
  EXPECT_TRUE(FileHelper::fileExistsAtPath(dir.string()));  // a folder too
  std::filesystem::remove_all(dir);
}

}  // namespace
