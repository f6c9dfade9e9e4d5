#include "game/data/CardHeadName.h"
#include "game/data/ResourceName.h"

#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(ResourceName, OnlyPlainNamesArePlain) {
  for (const char* name : {"a.png", "Fire_01-b.plist", "x", "a.b.c", ".hidden"})
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const char* name :
       {"", ".", "..", "../a", "a/b", "/etc/passwd", "a..b", "a\\b", "a b", "a:b", "\xb0\xa1.png"})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  EXPECT_FALSE(IsPlainFileName(std::string("a\0b", 3)));
}

TEST(ResourceName, RelativePathsAreMadeOfPlainNames) {
  for (const char* path : {"a.png", "god_res/item_icon/001.png", "ui/a-b/c_d.PNG"})
    EXPECT_TRUE(IsPlainRelativePath(path)) << path;
  for (const char* path : {"", "/etc/passwd", "a//b.png", "a/", "../a.png", "a/../../b.png", "a/./b", "a\\b.png",
                           "C:/a.png"})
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

TEST(ResourceName, CardHeadPathsOnlyForPlainNames) {
  EXPECT_TRUE(IsCardHeadName("hero_07"));
  for (const char* name : {"", "a/b", "..", "a.b", "a-b", "x\n"}) {
    EXPECT_FALSE(IsCardHeadName(name)) << name;
    EXPECT_EQ(CardHeadPath(name, ".plist"), "") << name;
  }
  const std::string path = CardHeadPath("hero_07", ".plist");
  EXPECT_NE(path.find("Images/god_res/Person/CardHead/hero_07.plist"), std::string::npos);
}
