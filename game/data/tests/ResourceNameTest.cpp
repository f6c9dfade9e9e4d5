/*
 * Checks which resource names count as plain, and that the code taking such names agrees on it.
 * One list, kNames, drives both the direct test of IsPlainFileName and the test that sends the
 * same names through an index file and through CardHeadPath. The remaining tests cover relative
 * paths and the joining of a folder and a name. Tests that need real files point the process-wide
 * bundle folder at a temporary one and reset it at the end.
 */
#include "game/data/CAtIndexMng.h"
#include "game/data/CardHeadName.h"
#include "game/data/ResourceName.h"
#include "game/data/tests/ResourceFileBytes.h"

#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names that cannot leave their folder are kept, whatever their characters;
// the others are kept out.
const struct {
  // A std::string rather than a char pointer, so that the last entry keeps its zero byte and its
  // length of 3.
  std::string name;
  bool kept;
} kNames[] = {
    {"\xc4\xe3\xba\xc3.plist", true},  // 你好 in GBK
    {"你好.plist", true},
    {"a b.png", true},
    {"x+1.xml", true},
    {"(1)[2].png", true},
    {"a..b", true},
    {".hidden", true},
    {"", false},
    {".", false},
    {"..", false},
    {"a/b", false},
    {"a\\b", false},
    {"../x", false},
    {"/etc/passwd", false},
    {"a\tb", false},
    {std::string("a\0b", 3), false},
};

}  // namespace

TEST(ResourceName, PlainNamesAreThoseThatStayInTheirFolder) {
  for (const auto& c : kNames) EXPECT_EQ(IsPlainFileName(c.name), c.kept) << LoggableName(c.name);
}

// The index reader and the card heads take the names the same way.
TEST(ResourceName, EveryReaderKeepsThePlainNames) {
  TempFolder bundle;
  gx::gxSetBundleFolder(bundle.path());
  std::string records;
  int32_t id = 0;
  for (const auto& c : kNames) {
    // Ids are the positions in kNames, refused names included, so id ends as the record count for
    // the file header.
    records += IndexRecord(id++, c.name);
    if (c.kept) bundle.write("Images/god_res/Person/CardHead/" + c.name + ".plist", "x");
  }
  CAtIndexMng index;
  testing::internal::CaptureStdout();
  ASSERT_TRUE(index.Load(bundle.write("names.hash", IndexFile(id, records))));
  // Restarts the ids so that they follow the records in the order they were written.
  id = 0;
  for (const auto& c : kNames) {
    SCOPED_TRACE(LoggableName(c.name));
    EXPECT_EQ(CardHeadPath(c.name, ".plist"),
              c.kept ? bundle.path() + "Images/god_res/Person/CardHead/" + c.name + ".plist" : "");
    // The id must advance before the continue below, or later names would be compared with the
    // wrong record.
    const SIndexInfo* info = index.GetIndexInfo(id++);
    // A name with a zero byte ends there in its record ("a", kept).
    if (c.name.find('\0') != std::string::npos) continue;
    EXPECT_EQ(info != nullptr, c.kept);
    if (info != nullptr) {
      EXPECT_EQ(info->name, c.name);
    }
  }
  testing::internal::GetCapturedStdout();
  gx::gxSetBundleFolder("");
}

TEST(ResourceName, RelativePathsAreMadeOfPlainNames) {
  for (const char* path : {"a.png", "god_res/item_icon/001.png", "ui/a-b/c_d.PNG", "ui/a b/(1).png"})
    EXPECT_TRUE(IsPlainRelativePath(path)) << path;
  // An empty part is refused wherever it stands: before a leading slash, between two slashes or
  // after a trailing one.
  for (const char* path : {"", "/etc/passwd", "a//b.png", "a/", "../a.png", "a/../../b.png", "a/./b", "a\\b.png",
                           "a/\tb.png"})
    EXPECT_FALSE(IsPlainRelativePath(path)) << path;
}

TEST(ResourceName, PathsStayInsideTheFolder) {
  TempFolder bundle;
  gx::gxSetBundleFolder(bundle.path());
  const std::string inside = bundle.write("Images/fx/a.eff", "x");
  EXPECT_EQ(ResourcePathInFolder("Images/fx/", "a.eff"), inside);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ResourcePathInFolder("Images/fx/", "../\n\x01x"), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Gx: Images/fx/: \"../??x\" is not a plain file name, not opened\n");
  gx::gxSetBundleFolder("");
}
