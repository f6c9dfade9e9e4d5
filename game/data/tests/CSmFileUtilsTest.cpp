/*
 * Exercises the client's file lookup: name mapping, the writable root, resource versions,
 * downloaded zip packages and the preload settings. The utilities, the settings and several
 * globals are shared by the whole process, so the fixture resets them around each test. Package
 * tests follow a fixed order: write the version file and the bundle files, make the writable root,
 * record the packages in the settings, then call LoadConfig, after which reads look in the
 * packages before the bundle.
 */
#include "game/data/CSmFileUtils.h"

#include "game/data/DictionaryFile.h"
#include "game/data/tests/TestDataFolder.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"
#include "gx/testing/ZipFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The data folder is set once for the suite, while each test gets a bundle folder of its own,
// since gtest builds a new fixture object per test.
class CSmFileUtilsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { gx::gxSetDataFolder(dataFolder().path()); }
  void SetUp() override {
    gx::gxSetBundleFolder(bundle.path());
    g_WritableRoot.clear();
    g_CurResVersion = 0;
    gx::GxFileUtils::closePak2ZipFiles();
  }
  void TearDown() override {
    // Packages lie inside the bundle folder, so they are closed here, before the bundle member's
    // destructor runs. The shared settings object is dropped along with its file, otherwise values
    // held in memory could reach the next test.
    gx::GxFileUtils::closePak2ZipFiles();
    gx::GxUserDefault::purgeSharedUserDefault();
    std::remove(dataFolder().file("UserDefault.xml").c_str());
    std::filesystem::remove_all(dataFolder().file("Orlyx"));
    gx::gxSetBundleFolder("");
  }

  static gx::CSmFileUtils* utils() { return gx::CSmFileUtils::sharedSmFileUtils(); }
  static gx::GxUserDefault* settings() { return gx::GxUserDefault::sharedUserDefault(); }
  // Returns the whole file as text, or "(none)" when getFileData gives null, which keeps a missing
  // file apart from an empty one. The caller owns the returned array, hence the unique_ptr.
  static std::string read(const char* path) {
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(utils()->getFileData(path, "rb", &size));
    return data ? std::string(reinterpret_cast<char*>(data.get()), size) : "(none)";
  }

  TempFolder bundle;
};

}  // namespace

TEST_F(CSmFileUtilsTest, IsTheSharedFileUtilities) {
  ASSERT_NE(utils(), nullptr);
  EXPECT_EQ(gx::GxFileUtils::sharedFileUtils(), utils());
  EXPECT_EQ(utils()->GetConverTable()->GetMaxLn(), 0);
}

// The last three letters decide, in either case, and the character before them is replaced
// unchecked: "ab_png" becomes "ab.pvr". A name has to be longer than four characters, so "a.TXT"
// is mapped and "xtxt" is not. A file that is not found comes back as the mapped name without a
// folder.
TEST_F(CSmFileUtilsTest, MapsTextAndImageNamesBeforeTheBundleLookup) {
  const struct {
    const char* request;
    const char* file;
  } cases[] = {
      {"Images/god_res/dataTable/Skill.txt", "Images/god_res/dataTable/Skill.tx_"},
      {"Images/ui/bg.png", "Images/ui/bg.pvr"},
      {"a.TXT", "a.tx_"},
      {"X.PNG", "X.pvr"},
      {"ab_png", "ab.pvr"},
      {"notes", "notes"},
      {"Images/a.plist", "Images/a.plist"},
  };
  for (const auto& c : cases) {
    bundle.write(c.file, "x");
    EXPECT_EQ(std::string(utils()->fullPathFromRelativePath(c.request)), bundle.file(c.file))
        << c.request;
  }
  bundle.write("xtxt", "x");  // four letters: no mapping
  EXPECT_EQ(std::string(utils()->fullPathFromRelativePath("xtxt")), bundle.file("xtxt"));
  EXPECT_STREQ(utils()->fullPathFromRelativePath("missing.png"), "missing.pvr");

  const char* first = utils()->fullPathFromRelativePath("one.txt");
  utils()->fullPathFromRelativePath("two.txt");
  EXPECT_STREQ(first, "two.tx_");  // one buffer, overwritten by the next call

  for (const char* name : {"game.apk", "GAME.APK", "xapk"})
    EXPECT_EQ(utils()->IsApkFileName(name), std::string(name) != "xapk") << name;
}

TEST_F(CSmFileUtilsTest, MakesTheWritableRootOnce) {
  utils()->InitWritablePath();
  EXPECT_EQ(g_WritableRoot, dataFolder().file("Orlyx/"));
  EXPECT_TRUE(std::filesystem::is_directory(g_WritableRoot));
  // With the data folder moved, a second call would give another root if it did not keep the one
  // already set.
  gx::gxSetDataFolder(bundle.path());
  utils()->InitWritablePath();
  EXPECT_EQ(g_WritableRoot, dataFolder().file("Orlyx/"));
  // Put back by hand, because SetUpTestSuite does not run again for the tests that follow.
  gx::gxSetDataFolder(dataFolder().path());
}

TEST_F(CSmFileUtilsTest, TheVersionIsTheLargerOfBundleAndWritableRoot) {
  // Needed first: the second version file is looked for below g_WritableRoot, which SetUp left
  // empty.
  utils()->InitWritablePath();
  EXPECT_EQ(g_CurResVersion, 0);  // no version file anywhere
  bundle.write("Images/Ver.tx_", "120\n");
  EXPECT_EQ(utils()->GetResVersion(), 120);
  dataFolder().write("Orlyx/Images/Ver.tx_", "130");
  EXPECT_EQ(utils()->GetResVersion(), 130);
  // Text that is no number does not count, so the bundle's 120 wins again over the earlier 130.
  dataFolder().write("Orlyx/Images/Ver.tx_", "junk");
  EXPECT_EQ(utils()->GetResVersion(), 120);
}

// The recorded range 100 to 118 ends below the bundle's 120. LoadConfig therefore moves all three
// settings up to 120, and the package of version 118 stays out of use although its key is still
// recorded.
TEST_F(CSmFileUtilsTest, ANewerBundleRetiresTheRecordedPackages) {
  bundle.write("Images/Ver.tx_", "120");
  utils()->InitWritablePath();
  settings()->setIntegerForKey("Pak2Res_Version", 118);
  settings()->setIntegerForKey("Pak2Res_Min", 100);
  settings()->setIntegerForKey("Pak2Res_Max", 118);
  settings()->setStringForKey("Pak2Res_V118",
                              writeZip(bundle.file("118.zip"), {{"Images/a.pvr", "old"}}));
  bundle.write("Images/a.pvr", "bundle");

  EXPECT_TRUE(utils()->LoadConfig());
  EXPECT_TRUE(utils()->IsPak2Mode());
  EXPECT_EQ(g_CurResVersion, 120);
  for (const char* key : {"Pak2Res_Version", "Pak2Res_Min", "Pak2Res_Max"})
    EXPECT_EQ(settings()->getIntegerForKey(key), 120) << key;
  EXPECT_EQ(read(bundle.file("Images/a.pvr").c_str()), "bundle");
}

// Here the recorded version 123 is above the bundle's 120, so the packages count. Images/a.pvr is
// in 121, 123 and the bundle, and 123 wins; its entry matches in spite of the leading "x/" folder.
// Images/c.pvr is in no package and falls back to the bundle.
TEST_F(CSmFileUtilsTest, RecordedPackagesOverrideTheBundleNewestFirst) {
  bundle.write("Images/Ver.tx_", "120");
  bundle.write("Images/a.pvr", "bundle a");
  bundle.write("Images/c.pvr", "bundle c");
  utils()->InitWritablePath();
  settings()->setIntegerForKey("Pak2Res_Version", 123);
  settings()->setIntegerForKey("Pak2Res_Min", 120);
  settings()->setIntegerForKey("Pak2Res_Max", 123);
  settings()->setStringForKey(
      "Pak2Res_V121",
      writeZip(bundle.file("121.zip"), {{"Images/a.pvr", "121 a"}, {"Images/b.pvr", "121 b"}}));
  settings()->setStringForKey("Pak2Res_V122", "");
  settings()->setStringForKey("Pak2Res_V123",
                              writeZip(bundle.file("123.zip"), {{"x/Images/a.pvr", "123 a"}}));

  EXPECT_EQ(read(bundle.file("Images/a.pvr").c_str()), "bundle a");  // before LoadConfig
  utils()->LoadConfig();
  EXPECT_EQ(g_CurResVersion, 123);
  EXPECT_EQ(read(bundle.file("Images/a.pvr").c_str()), "123 a");
  // A relative name finds a package entry just as the full bundle path does above.
  EXPECT_EQ(read("Images/b.pvr"), "121 b");
  EXPECT_EQ(read(bundle.file("Images/c.pvr").c_str()), "bundle c");
  // Text read through the shared utilities comes from the packages too.
  EXPECT_STREQ(gx::GxString::createWithContentsOfFile("Images/b.pvr")->getCString(), "121 b");
}

// SetPreloadStep stores the step together with the current resource version and has the settings
// file written at once, yet GetPreloadStep answers 3 whatever was stored.
TEST_F(CSmFileUtilsTest, PreloadIsAlwaysFinishedButTheStepIsRecorded) {
  g_CurResVersion = 77;
  EXPECT_EQ(utils()->GetPreloadStep(), 3);
  EXPECT_TRUE(utils()->SetPreloadStep(5));
  EXPECT_EQ(utils()->GetPreloadStep(), 3);
  EXPECT_EQ(settings()->getIntegerForKey("PreloadStep"), 5);
  EXPECT_EQ(settings()->getIntegerForKey("PreloadVer"), 77);
  EXPECT_NE(dataFolder().read("UserDefault.xml").find("<PreloadStep>5</PreloadStep>"),
            std::string::npos);
}

TEST_F(CSmFileUtilsTest, CopyingAndSpaceChecksHaveNothingToDo) {
  const char* path = "Images/a.pvr";
  // On char pointers EXPECT_EQ compares addresses, so the very same pointer has to come back, not
  // a copy.
  EXPECT_EQ(utils()->converPathAndCopyFile(path), path);
  EXPECT_EQ(utils()->converPathAndCopyFile(nullptr), nullptr);
  EXPECT_TRUE(utils()->DoCopyFile("a"));
  EXPECT_FALSE(utils()->DoCopyFile(nullptr));
  EXPECT_TRUE(utils()->CheckFreeSpace(50));
}

// Reaches the registration of the shared instance, to put it back after a
// test made an instance of its own.
struct SharedFileUtils : gx::GxFileUtils {
  static void Set(gx::GxFileUtils* utils) { setSharedFileUtils(utils); }
};

TEST_F(CSmFileUtilsTest, TheUnpackedMarkStartsOffAndStaysOnOnceSet) {
  // Remembered because making another instance changes the registration.
  gx::GxFileUtils* const shared = gx::GxFileUtils::sharedFileUtils();
  {
    // A fresh instance: the shared one may carry the mark of an earlier test.
    gx::CSmFileUtils files;
    EXPECT_FALSE(files.IsApkUnZipAll());
    files.SetUnZipAll();
    EXPECT_TRUE(files.IsApkUnZipAll());
  }
  // Done after the block, when the local instance is gone, so that later tests do not reach a
  // destroyed object.
  SharedFileUtils::Set(shared);
}

// The relative name is resolved in the bundle folder. A null name and a missing file both give
// null rather than an empty dictionary, so callers have to check before use.
TEST_F(CSmFileUtilsTest, LoadsDictionariesOrNull) {
  bundle.write("Images/client_cfg.xml",
               "<plist><dict><key>ServerListUrl</key><string>http://a/b</string></dict></plist>");
  gx::GxDictionary* config = LoadDictionaryFromFile("Images/client_cfg.xml");
  ASSERT_NE(config, nullptr);
  EXPECT_STREQ(config->valueForKey("ServerListUrl")->getCString(), "http://a/b");
  EXPECT_EQ(LoadDictionaryFromFile(nullptr), nullptr);
  EXPECT_EQ(LoadDictionaryFromFile("Images/missing.xml"), nullptr);
}
