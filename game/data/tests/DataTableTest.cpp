/*
 * Follows text tables from file to lookup: a table file is read through the client's file
 * utilities, split into lines and cells, and turned into rows kept in a map by id. On top of that
 * come the row cache, the shared text table and the catalogue that loads a list of files in order.
 * Tests that go through GetTestTable or GetTextTable use one object for the whole process, so each
 * loads the content it needs before looking anything up.
 */
#include "game/data/CExcelTextTableMap.h"
#include "game/data/CSmFileUtils.h"
#include "game/data/CTableRowCache.h"
#include "game/data/CTextTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/tests/TestDataFolder.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"
#include "gx/testing/ZipFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Here -1 marks a number that is not there. Clear gives the same values that the table's reader
// passes as cell defaults, so a new row and a row read from an empty line look alike.
struct STestRow {
  STestRow() { Clear(); }
  void Clear() {
    m_nID = -1;
    m_nLevel = -1;
    m_strName.clear();
  }
  int32_t m_nID;
  int32_t m_nLevel;
  std::string m_strName;
};

class CTestTable : public CExcelTextTableMap<int32_t, STestRow> {
 public:
  // The hook through which LoadTableFile fills the map. ReadRows hands over one line number and
  // one row at a time; the lambda only copies cells, and needs this to reach m_Table.
  void ReadDataFromMemery() override {
    ReadRows([this](int line, STestRow& row) {
      m_Table.GetInt(line, 0, &row.m_nID, -1);
      m_Table.GetInt(line, 1, &row.m_nLevel, -1);
      m_Table.GetString(line, 2, &row.m_strName, "");
    });
  }
  // Copies the row out, so the caller's copy does not depend on the map; an unknown id gives false
  // and leaves the output as it was.
  bool GetTestRow(int32_t id, STestRow& out) const { return CopyRow(id, out); }
};

CTestTable& GetTestTable() {
  static CTestTable table;
  return table;
}

// Table files live in the bundle as ".tx_" files, read through the client's
// file utilities.
class DataTableTest : public BundleTableTest {
 protected:
  void WriteTable(const std::string& name, const std::string& text) {
    m_Bundle.write(std::string(kDataTableFolder) + name + ".tx_", text);
  }
  // The request ends in ".txt" while WriteTable stores ".tx_"; the name mapping of CSmFileUtils
  // joins the two.
  static std::string TablePath(const std::string& name) { return kDataTableFolder + name + ".txt"; }
};

}  // namespace

TEST_F(DataTableTest, RowsAreKeyedByColumnZero) {
  // Five lines, of which the one starting with "#" is not counted. The other four give three rows:
  // 7 occurs twice and the empty line is stored under -1.
  WriteTable("Rows", "#id\tlevel\tname\r\n7\t3\tseven\r\n5\r\n7\t4\tlater\r\n\r\n");
  CTestTable table;
  table.LoadTableFile(TablePath("Rows").c_str());
  EXPECT_EQ(table.GetTable().GetMaxLn(), 4);  // the header is a comment
  ASSERT_EQ(table.GetMap().size(), 3u);

  STestRow row;
  ASSERT_TRUE(table.GetTestRow(7, row));  // the later of two lines wins
  EXPECT_EQ(row.m_nLevel, 4);
  EXPECT_EQ(row.m_strName, "later");
  ASSERT_TRUE(table.GetTestRow(5, row));  // missing cells keep their defaults
  EXPECT_EQ(row.m_nLevel, -1);
  EXPECT_EQ(row.m_strName, "");
  EXPECT_TRUE(table.GetTestRow(-1, row));  // the empty line, under the key default

  row.m_strName = "untouched";
  EXPECT_FALSE(table.GetTestRow(6, row));
  EXPECT_EQ(row.m_strName, "untouched");
}

TEST_F(DataTableTest, AMissingFileLeavesAnEmptyTableSilently) {
  CTestTable table;
  // Captures the output of both loads, as neither a missing file nor a null name may print
  // anything.
  testing::internal::CaptureStdout();
  table.LoadTableFile(TablePath("Missing").c_str());
  table.LoadTableFile(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(table.GetTable().GetMaxLn(), 0);
  EXPECT_TRUE(table.GetMap().empty());
  STestRow row;
  // The row under -1 comes from an empty line, so a table without lines does not have it.
  EXPECT_FALSE(table.GetTestRow(-1, row));
}

// Each load replaces the whole table, both map and lines. That holds even when the new file is
// missing: the old rows go and nothing takes their place.
TEST_F(DataTableTest, AReloadKeepsNoRowsOfTheEarlierFile) {
  WriteTable("Mission_1", "1\t1\ta\r\n2\t1\tb\r\n");
  WriteTable("Mission_2", "3\t2\tc\r\n");
  CTestTable table;
  table.LoadTableFile(TablePath("Mission_1").c_str());
  EXPECT_EQ(table.GetMap().size(), 2u);
  table.LoadTableFile(TablePath("Mission_2").c_str());
  ASSERT_EQ(table.GetMap().size(), 1u);
  EXPECT_EQ(table.GetMap().begin()->first, 3);
  EXPECT_EQ(table.GetTable().GetMaxLn(), 1);
  table.LoadTableFile(TablePath("Mission_3").c_str());  // missing: nothing stays
  EXPECT_TRUE(table.GetMap().empty());
}

TEST_F(DataTableTest, ADownloadedPackageOverridesTheBundle) {
  WriteTable("Text", "1\tbundle\r\n");
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  // One version above the current one, so the package counts as newer than the bundle and
  // LoadConfig keeps it.
  settings->setIntegerForKey("Pak2Res_Version", g_CurResVersion + 1);
  settings->setIntegerForKey("Pak2Res_Min", g_CurResVersion);
  settings->setIntegerForKey("Pak2Res_Max", g_CurResVersion + 1);
  settings->setStringForKey(
      ("Pak2Res_V" + std::to_string(g_CurResVersion + 1)).c_str(),
      writeZip(m_Bundle.file("pack.zip"), {{"Images/god_res/dataTable/Text.tx_", "1\tpackage\r\n"}}));
  // Has to come after the settings are recorded and before the table is read; until this call,
  // reads see only the bundle.
  gx::CSmFileUtils::sharedSmFileUtils()->LoadConfig();

  CTextTable table;
  table.LoadTableFile(TablePath("Text").c_str());
  std::string text;
  ASSERT_TRUE(table.FillTextTableInfo(1, text));
  EXPECT_EQ(text, "package");
}

TEST_F(DataTableTest, CachedLookupsGiveStablePointers) {
  CTableRowCache<int32_t, STestRow> cache;
  const auto FindTestRow = [&cache](int32_t id) {
    // Find runs this lookup only when the id is not cached yet, and keeps the row only if the
    // lookup returns true.
    return cache.Find(id, [](int32_t key, STestRow& row) { return GetTestTable().GetTestRow(key, row); });
  };
  WriteTable("Cached", "4\t1\tfour\r\n");
  GetTestTable().LoadTableFile(TablePath("Cached").c_str());
  EXPECT_EQ(FindTestRow(-1), nullptr);
  STestRow* four = FindTestRow(4);
  ASSERT_NE(four, nullptr);
  EXPECT_EQ(four->m_strName, "four");
  EXPECT_EQ(FindTestRow(4), four);
  EXPECT_EQ(FindTestRow(9), nullptr);

  // A failed lookup is not remembered; a cached row is kept through a reload.
  WriteTable("Cached", "9\t2\tnine\r\n");
  GetTestTable().LoadTableFile(TablePath("Cached").c_str());
  ASSERT_NE(FindTestRow(9), nullptr);
  EXPECT_EQ(FindTestRow(9)->m_strName, "nine");
  // The reloaded file no longer has id 4, yet the pointer and its row stay valid. The price is
  // that a cached row does not follow changes in the table.
  EXPECT_EQ(FindTestRow(4), four);
  EXPECT_EQ(four->m_strName, "four");
}

TEST_F(DataTableTest, TextTableGivesTextsById) {
  WriteTable("Text", "#id\ttext\r\n1\t\xC4\xE3\xBA\xC3\textra\r\n2\t\r\n3\r\n\r\n");
  // The shared table has to be the one loaded, because GetTextByID reads from it.
  CTextTable& table = GetTextTable();
  table.LoadTableFile(TablePath("Text").c_str());
  EXPECT_EQ(GetTextByID(1), "\xC4\xE3\xBA\xC3");  // further columns ignored
  EXPECT_EQ(GetTextByID(2), "");                  // empty cell: an empty text
  EXPECT_EQ(GetTextByID(3), "");                  // no second column: an empty text
  // The key default of -1 read as an unsigned 32-bit id.
  EXPECT_EQ(GetTextByID(4294967295u), "");        // the empty line
  EXPECT_EQ(GetTextByID(4), "\xC3\xBB\xD3\xD0\xCE\xC4\xB1\xBE");  // 没有文本

  std::string text = "kept";
  // FillTextTableInfo reports an unknown id by returning false and leaves the text alone, whereas
  // GetTextByID answers with a fixed notice.
  EXPECT_FALSE(table.FillTextTableInfo(4, text));
  EXPECT_EQ(text, "kept");
  table.Clear();
  EXPECT_EQ(GetTextByID(1), "\xC3\xBB\xD3\xD0\xCE\xC4\xB1\xBE");
}

namespace {

// Shared by the recording tables and the follow-up functions, so one list shows how their calls
// interleave.
std::vector<std::string> g_LoadLog;

class CRecordingTable : public CExcelTextTableClient {
 public:
  // Logs the path instead of reading a file, so the paths used need not exist.
  void LoadTableFile(const char* fileName) override { g_LoadLog.push_back(fileName); }
};

// The two ways of naming a table in a list: an object with static storage, which can be a template
// argument, and an accessor that builds its table on first use.
CRecordingTable g_FirstTable;
CRecordingTable& GetSecondTable() {
  static CRecordingTable table;
  return table;
}

}  // namespace

TEST_F(DataTableTest, TableFilesLoadInOrderWithTheirFollowUps) {
  // An entry without a table is skipped together with its follow-up, so "never" must not turn up.
  // A follow-up runs right after its own table and receives the folder, and a file listed twice is
  // loaded twice.
  const SDataTableFile files[] = {
      {"A.txt", TableObject<g_FirstTable>, nullptr},
      {"Unbound.txt", nullptr, [](const char*) { g_LoadLog.push_back("never"); }},
      {"B.txt", TableByAccessor<GetSecondTable>,
       [](const char* folder) { g_LoadLog.push_back(std::string("after B in ") + folder); }},
      {"A.txt", TableObject<g_FirstTable>, nullptr},
  };
  g_LoadLog.clear();
  LoadTableFiles(files, "dir/");
  EXPECT_EQ(g_LoadLog, (std::vector<std::string>{"dir/A.txt", "dir/B.txt", "after B in dir/", "dir/A.txt"}));
}

TEST_F(DataTableTest, TheCatalogueLoadsTheStartUpTables) {
  // Compared as a sequence, so adding, removing or moving a catalogue entry fails here until this
  // list is changed as well.
  const std::vector<std::string> order = {
      "ImageResource.txt", "RandomName.txt", "SkillPresent.txt", "HunPoPresent.txt",
      "FightLineUp.txt", "MissionZhang.txt", "JYMissionZhang.txt", "MissionSel.txt",
      "FightLineUpTotal.txt", "FightProcessCfg.txt", "NewHand.txt", "VipDesc.txt",
      "LevelUpOpen.txt", "MonsterAttr.txt", "RoleShape.txt", "BirthPoint.txt", "Text.txt",
      "SkillShape.txt", "SkillData.txt", "SkillTemplate.txt", "SkillLearn.txt", "EffectData.txt",
      "EffectDataShape.txt", "RuleRelativePos.txt", "ProficiencyConfig.txt",
      "ProficiencyConfig_Money.txt", "GFunc.txt", "FFunc.txt", "RuleFFunc.txt", "RuleT.txt",
      "RoleDefaultSkill.txt", "RoleAttrAdd.txt", "RoleAttrBase.txt", "GodSkill.txt", "DeadWar.txt",
      "WarMonster.txt", "GemCombination.txt", "GemCombinationInfo.txt", "EquipConsume.txt",
      "BigHeroInfo.txt", "FashionDress.txt", "WorldBoss.txt", "AttrGrowth_Skill.txt",
      "AttrGrowth_HP.txt", "AttrGrowth_AP.txt", "AttrGrowth_DP.txt", "AttrGrowth_Other.txt",
      "ScriptInfo.txt", "SkillDes.txt", "360Help.txt"};
  std::vector<std::string> names;
  for (const SDataTableFile& file : GetDataTableCatalogue()) names.push_back(file.m_szName);
  EXPECT_EQ(names, order);

  // The fixture set: the text table's file, every other file missing.
  WriteTable("Text", "10\tloaded\r\n");
  testing::internal::CaptureStdout();
  LoadTableFiles(GetDataTableCatalogue(), kDataTableFolder);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Shows that the catalogue's Text.txt entry is bound to the same table that GetTextByID reads.
  EXPECT_EQ(GetTextByID(10), "loaded");
}
