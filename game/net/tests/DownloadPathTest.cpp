/*
 * Checks how a folder and a file name are joined into a download path. MakeDownloadPath hands back
 * the path through its last argument and its verdict as the return value; the first test runs both
 * through one table, and the second captures stdout to check the line logged for a refused name.
 */
#include "game/net/DownloadPath.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A name of 255 bytes still passes and one of 256 is refused. The folder is normalised too:
// "/data/./Package//" comes out as "/data/Package/".
TEST(DownloadPath, OnlyPlainNamesBecomePathsInsideTheFolder) {
  const struct {
    std::string folder;
    std::string name;
    std::optional<std::string> path;  // nullopt: refused
  } cases[] = {
      {"/data/Package/", "res_1.0-2.zip", "/data/Package/res_1.0-2.zip"},
      {"/data/Package", "res.zip", "/data/Package/res.zip"},
      {"/data/./Package//", "res.zip", "/data/Package/res.zip"},
      {"/data/Package/", "res.zip_MD5.txt", "/data/Package/res.zip_MD5.txt"},
      {"/data/Package/", ".hidden", "/data/Package/.hidden"},
      {"/data/Package/", "", std::nullopt},
      {"/data/Package/", ".", std::nullopt},
      {"/data/Package/", "..", std::nullopt},
      {"/data/Package/", "...", std::nullopt},
      {"/data/Package/", "a..b", std::nullopt},
      {"/data/Package/", "../escape.zip", std::nullopt},
      {"/data/Package/", "sub/res.zip", std::nullopt},
      {"/data/Package/", "/etc/passwd", std::nullopt},
      {"/data/Package/", "back\\slash", std::nullopt},
      {"/data/Package/", "with space.zip", std::nullopt},
      {"/data/Package/", std::string("nul\0.zip", 8), std::nullopt},
      {"/data/Package/", "\xe8\xb5\x84\xe6\xba\x90.zip", std::nullopt},
      {"/data/Package/", std::string(255, 'a'), "/data/Package/" + std::string(255, 'a')},
      {"/data/Package/", std::string(256, 'a'), std::nullopt},
      {"", "res.zip", std::nullopt},
  };
  for (const auto& c : cases) {
    // A refusal must leave the output argument untouched, so this marker has to survive it.
    std::string path = "unchanged";
    const bool made = MakeDownloadPath(c.folder, c.name, path);
    EXPECT_EQ(made, c.path.has_value()) << c.folder << " " << c.name;
    EXPECT_EQ(path, c.path.value_or("unchanged")) << c.name;
  }
}

TEST(DownloadPath, ARefusedNameIsLoggedInPrintableForm) {
  testing::internal::CaptureStdout();
  std::string path;
  // The hex escape ends before x, so the name holds byte 0x01, which the log must show as a
  // question mark.
  EXPECT_FALSE(MakeDownloadPath("/data/Package/", "../\x01x", path));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Download refused: \"../?x\" is not a plain file name"), std::string::npos) << log;
}

}  // namespace
