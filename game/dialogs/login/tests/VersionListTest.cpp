/*
 * Tests how a version list text becomes an ordered list of packages to download. The tests build
 * the text from tab-separated rows, hand it to ReadVersionList together with the local version,
 * and compare the returned error and the filled SVersionList. The text ends in a line whose first
 * field is the newest version. The helpers that read a number from a name or repair its ending are
 * also tested directly.
 */
#include "game/dialogs/login/VersionList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "name@version" for each listed file, in download order.
std::vector<std::string> Listed(const SVersionList& list) {
  std::vector<std::string> names;
  for (const SPackageNameInfo& p : list.m_Packages) names.push_back(p.name + "@" + std::to_string(p.version));
  return names;
}

// The version is the local one the row applies to: Row(1, "r_V2.zip") leads from 1 to 2. The line
// break at the end lets callers append the bare newest version as the last line.
std::string Row(int version, const std::string& resource, const std::string& apk = "") {
  return std::to_string(version) + "\t" + resource + "\tD\t10\t" + apk + "\tx\t20\r\n";
}

// The local version is carried from row to row: starting at 2, row 1 is skipped, b_V3.zip in row 2
// moves it to 3 and c_V4.zip in row 3 to 4. If r_V3.zip jumps from 1 straight to the newest, 3,
// the application named in row 3 is not taken. An application is also left out when the rows stop
// at 2 while the newest is 5.
TEST(VersionList, RowsFromTheLocalVersionToTheNewestGiveTheirPackages) {
  struct SCase {
    const char* what;
    std::string text;
    int current;
    std::vector<std::string> expected;
  } cases[] = {
      {"up to date", Row(1, "r_V2.zip") + "2", 2, {}},
      {"six above the newest", Row(1, "r_V2.zip") + "2", 8, {}},
      {"rows start above the local version", Row(3, "r_V4.zip") + Row(4, "r_V5.zip") + "5", 2, {}},
      {"older rows skipped", Row(1, "a_V2.zip") + Row(2, "b_V3.zip") + Row(3, "c_V4.zip") + "4", 2,
       {"b_V3.zip@3", "c_V4.zip@4"}},
      {"empty resource name steps by one", Row(1, "") + Row(2, "b_V3.zip") + "3", 1, {"b_V3.zip@3"}},
      {"name without a number steps by one", Row(1, "plain.zip") + Row(2, "x_V0.zip") + Row(3, "c_V4.zip") + "4", 1,
       {"plain.zip@2", "x_V0.zip@3", "c_V4.zip@4"}},
      {"application packages last, after their companions",
       Row(1, "r_V2.zip", "game_V1024.apk") + Row(2, "s_V3.zip", "old_V1023.apk") + "3", 1,
       {"r_V2.zip@2", "s_V3.zip@3", "game_V1024.apk_MD5.txt@0", "game_V1024.apk@1024"}},
      {"newest reached before the last data row: no application",
       Row(1, "r_V3.zip") + Row(3, "s_V4.zip", "game_V2000.apk") + "3", 1, {"r_V3.zip@3"}},
      {"rows end below the newest: resources only", Row(1, "r_V2.zip", "game_V2000.apk") + "5", 1, {"r_V2.zip@2"}},
      {"channel suffix put back", Row(1, "", "game_V1100_apk") + "2", 1,
       {"game_V1100.apk_MD5.txt@0", "game_V1100.apk@1100"}},
      {"comment lines do not count", "#version\tres\r\n" + Row(1, "r_V2.zip") + "2", 1, {"r_V2.zip@2"}},
  };
  for (const SCase& c : cases) {
    SVersionList list;
    EXPECT_EQ(ReadVersionList(c.text, c.current, list), EVersionListError::kNone) << c.what;
    EXPECT_EQ(Listed(list), c.expected) << c.what;
  }
}

TEST(VersionList, ListsThatCannotBeUsedAreRefused) {
  struct SCase {
    const char* what;
    std::string text;
    EVersionListError expected;
  } cases[] = {
      {"no rows", "", EVersionListError::kNoRows},
      {"only comments", "#x\r\n#y", EVersionListError::kNoRows},
      {"newest 0", Row(1, "r_V2.zip") + "0", EVersionListError::kNewestTooLow},
      {"newest empty", Row(1, "r_V2.zip") + "\t", EVersionListError::kNewestTooLow},
      {"newest above 100000", Row(1, "r_V2.zip") + "100001", EVersionListError::kNewestTooHigh},
      {"resource name climbs out", Row(1, "../r_V2.zip") + "2", EVersionListError::kUnsafeName},
      {"resource name in a subfolder", Row(1, "sub/r_V2.zip") + "2", EVersionListError::kUnsafeName},
      {"application name climbs out", Row(1, "", "../../bin/game_V2000apk") + "2", EVersionListError::kUnsafeName},
  };
  for (const SCase& c : cases) {
    SVersionList list;
    EXPECT_EQ(ReadVersionList(c.text, 1, list), c.expected) << c.what;
  }
}

TEST(VersionList, ASecondApplicationPackageIsCountedAsRepeat) {
  SVersionList list;
  // Empty resource names leave just the applications, so the four entries are two pairs, the MD5
  // companion ahead of its package. A failed read ends the test here, before the list's entries
  // are accessed.
  ASSERT_EQ(ReadVersionList(Row(1, "", "a_V1500.apk") + Row(2, "", "b_V1600.apk") + "3", 1, list),
            EVersionListError::kNone);
  EXPECT_EQ(list.m_nApkRepeats, 1);
  EXPECT_EQ(list.m_Packages.size(), 4u);
  EXPECT_EQ(list.m_Packages[0].kind, SPackageNameInfo::kMD5Companion);
  EXPECT_EQ(list.m_Packages[0].size, 1u);
}

TEST(VersionList, NameNumbers) {
  struct SCase {
    std::string name;
    int number;
  } cases[] = {{"res_V12.zip", 12}, {"a_V3_V7.zip", 7}, {"plain.zip", 0}, {"x_V-4.zip", -4}, {"x_V", 0}};
  for (const SCase& c : cases) {
    EXPECT_EQ(GetNameVersion(c.name), c.number) << c.name;
    // Starting from 5 tells the two outcomes apart: res_V12.zip sets 12 and returns true, while a
    // number of 0 or -4 does not count, so the version becomes 6 and the result is false.
    int version = 5;
    EXPECT_EQ(StepVersionByName(c.name, version), c.number > 0) << c.name;
    EXPECT_EQ(version, c.number > 0 ? c.number : 6) << c.name;
  }
  // An upper-case ending is rewritten as .apk, and a name of nothing but the ending is refused.
  std::string apk = "game_V1100.APK", other = "game.zip", shortName = "apk";
  EXPECT_TRUE(AddChannelBackForApkFile(apk));
  EXPECT_EQ(apk, "game_V1100.apk");
  EXPECT_FALSE(AddChannelBackForApkFile(other));
  EXPECT_FALSE(AddChannelBackForApkFile(shortName));
  EXPECT_EQ(other, "game.zip");
}

}  // namespace
