/*
 * Exercises the settings store against a real XML file in a temporary folder: typed reads,
 * escaping, file mode, and what reaches the disk when. Values set live in memory until a flush or
 * a purge writes them, and the next use after a purge opens the file of the folder set at that
 * time. The tests share one folder, so each ends by purging the store and deleting its file.
 */
#include "gx/platform/GxUserDefault.h"

#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

// The writable folder of the suite's settings.
TempFolder& dataFolder() {
  // Made on first use and kept for the whole run, so its path stays the same for every test of the
  // suite.
  static TempFolder folder;
  return folder;
}

class UserDefaultTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { gx::gxSetDataFolder(dataFolder().path()); }
  void TearDown() override {
    // The purge comes first because it writes the file; after the removal it would leave one
    // behind for the next test. The folder is set again for tests that moved it.
    gx::GxUserDefault::purgeSharedUserDefault();
    gx::gxSetDataFolder(dataFolder().path());
    std::remove(path().c_str());
  }

  static std::string path() { return dataFolder().file("UserDefault.xml"); }
  static std::string fileText() { return dataFolder().read("UserDefault.xml"); }
  static gx::GxUserDefault* store() { return gx::GxUserDefault::sharedUserDefault(); }
  static unsigned mode() {
    struct stat info;
    // The mask drops the file type bits and keeps the permissions. A missing file gives 0, which
    // cannot pass for 0600.
    return stat(path().c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
  }
  static size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

}  // namespace

TEST_F(UserDefaultTest, FirstUseCreatesAPrivateFileHoldingOnlyTheRoot) {
  ASSERT_NE(store(), nullptr);
  EXPECT_NE(fileText().find("<userDefaultRoot/>"), std::string::npos);
  EXPECT_EQ(mode(), 0600u);
  EXPECT_TRUE(store()->getBoolForKey("bg_music", true));
}

TEST_F(UserDefaultTest, ValuesReadBackByType) {
  gx::GxUserDefault* settings = store();
  settings->setBoolForKey("bg_music", false);
  settings->setStringForKey("cased", "True");
  settings->setIntegerForKey("ServerID", -12);
  settings->setStringForKey("mixed", "12abc");
  settings->setStringForKey("empty", "");
  settings->setStringForKey(nullptr, "dropped");

  EXPECT_FALSE(settings->getBoolForKey("bg_music", true));
  EXPECT_EQ(settings->getStringForKey("bg_music"), "false");
  // The stored text "false" has no leading digits and reads as 0. The default 7 is for keys
  // without a value, and line by line below an empty text counts as such for integers, while
  // "12abc" gives its leading 12.
  EXPECT_EQ(settings->getIntegerForKey("bg_music", 7), 0);
  EXPECT_FALSE(settings->getBoolForKey("cased", true));
  EXPECT_EQ(settings->getIntegerForKey("ServerID"), -12);
  EXPECT_EQ(settings->getStringForKey("ServerID"), "-12");
  EXPECT_EQ(settings->getIntegerForKey("mixed"), 12);
  EXPECT_EQ(settings->getIntegerForKey("empty", 5), 5);
  EXPECT_EQ(settings->getStringForKey("absent", "default"), "default");
  EXPECT_EQ(settings->getStringForKey(nullptr, "default"), "default");
  EXPECT_TRUE(settings->getBoolForKey("absent", true));
}

TEST_F(UserDefaultTest, SettingAKeyTwiceKeepsOneElement) {
  store()->setIntegerForKey("ServerID", 1);
  store()->setIntegerForKey("ServerID", 2);
  store()->flush();
  EXPECT_EQ(count(fileText(), "<ServerID>"), 1u);
  EXPECT_NE(fileText().find("<ServerID>2</ServerID>"), std::string::npos);
}

TEST_F(UserDefaultTest, TextsSurviveTheFileUnchanged) {
  // Markup characters, text beyond ASCII and outer spaces. "&amp;" must come back as five
  // characters; without escaping on the way out it would be read as a single "&".
  const std::string texts[] = {"a & b", "<tag>", "服务器 1区", "&amp;", " spaced "};
  for (size_t i = 0; i < std::size(texts); ++i)
    store()->setStringForKey(("k" + std::to_string(i)).c_str(), texts[i]);
  gx::GxUserDefault::purgeSharedUserDefault();  // purging writes the file

  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(store()->getStringForKey(("k" + std::to_string(i)).c_str()), texts[i]);
  EXPECT_EQ(mode(), 0600u);
}

// The block of EXPECT_EXIT runs in a child process, so "new" is set only in the child's memory and
// the parent's store still holds "old". std::_Exit skips destructors and exit handlers, leaving
// just the cut-off temporary file behind.
TEST_F(UserDefaultTest, ACrashBeforeTheRenameKeepsTheOldFileWhole) {
  store()->setStringForKey("UserName", "old");
  store()->flush();
  const std::string before = fileText();
  // A process that dies after writing the temporary file and before renaming it.
  EXPECT_EXIT(
      {
        store()->setStringForKey("UserName", "new");
        dataFolder().write("UserDefault.xml.tmp", "<?xml version=\"1.0\"?>\n<userDefaultRoot><Us");
        std::_Exit(9);
      },
      testing::ExitedWithCode(9), "");
  EXPECT_EQ(fileText(), before);

  // The leftover temporary file must not hinder the next flush, which replaces it and renames it
  // away.
  store()->setStringForKey("UserName", "new");
  store()->flush();
  EXPECT_NE(fileText().find("<UserName>new</UserName>"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dataFolder().file("UserDefault.xml.tmp")));
}

TEST_F(UserDefaultTest, UnflushedValuesDieWithTheProcess) {
  store();
  EXPECT_EXIT(
      {
        store()->setBoolForKey("sound_effect", false);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");
  // Drops the parent's store, so that the read below comes from the file and not from memory.
  gx::GxUserDefault::purgeSharedUserDefault();
  EXPECT_TRUE(store()->getBoolForKey("sound_effect", true));
}

TEST_F(UserDefaultTest, ADeletedFileIsRecreatedAndRefilledOnFlush) {
  store()->setIntegerForKey("PreloadStep", 3);
  store()->flush();
  std::remove(path().c_str());

  // Asking for the store makes the missing file again, but without the values; those are still in
  // memory and reach the disk with the flush.
  ASSERT_NE(store(), nullptr);
  EXPECT_EQ(fileText().find("PreloadStep"), std::string::npos);
  EXPECT_EQ(store()->getIntegerForKey("PreloadStep"), 3);
  store()->flush();
  EXPECT_NE(fileText().find("<PreloadStep>3</PreloadStep>"), std::string::npos);
}

TEST_F(UserDefaultTest, AfterAPurgeTheStoreFollowsTheWritableFolder) {
  store()->setStringForKey("UserName", "first");
  TempFolder moved;
  gx::gxSetDataFolder(moved.path());
  store()->setStringForKey("ServerID", "7");  // the open store keeps its file
  gx::GxUserDefault::purgeSharedUserDefault();
  EXPECT_NE(fileText().find("<ServerID>7</ServerID>"), std::string::npos);

  // This store was opened in the new folder and takes nothing over from the first: ServerID stays
  // out of its file, and the old file keeps "first".
  store()->setStringForKey("UserName", "second");
  gx::GxUserDefault::purgeSharedUserDefault();
  EXPECT_NE(moved.read("UserDefault.xml").find("<UserName>second</UserName>"), std::string::npos);
  EXPECT_EQ(moved.read("UserDefault.xml").find("ServerID"), std::string::npos);
  EXPECT_NE(fileText().find("<UserName>first</UserName>"), std::string::npos);
}
