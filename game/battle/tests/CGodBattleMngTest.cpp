#include "game/battle/fighters/CGodBattleMng.h"

#include "game/battle/fighters/SRoleAttrData.h"
#include "game/data/CAttrGrowthTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CRoleAttrTables.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/tests/TableFileTest.h"
#include "game/data/tests/TestDataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The manager is built by the static initialisers, before any test runs, and
// the accessor hands out that one object on every call.
TEST(CGodBattleMngTest, TheAccessorReachesTheOneManagerBuiltAtStartUp) {
  CGodBattleMng* manager = GetGodBattleMng();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(GetGodBattleMng(), manager);
}

// Monster 500 (template 9, level 3), 501 (level 0), 502 (template 8, which
// has no rows) and 503 (template 7, with a base row only); the template's
// bases 10, 20 ... 100 and increments 3 and 1.5; growth rows for levels 3 and
// 7 whose value columns tell the table and the column apart (HP 100 + column,
// attack 200 + column, defence 300 + column, others 400 + column, times the
// level, divided by 100), and an HP row for level 5 growing by 1.5.
class TempFighterTest : public BundleTableTest {
 protected:
  void SetUp() override {
    BundleTableTest::SetUp();
    Load(GetMonsterAttrTable(), "MonsterAttr.txt",
         {TableRow(17, {{0, "500"}, {1, "9"}, {2, "\xC9\xBD\xD4\xF4"}, {5, "3"}, {8, "1"}, {9, "2"}, {10, "3"}, {11, "77"}}),
          TableRow(17, {{0, "501"}, {1, "9"}, {5, "0"}}), TableRow(17, {{0, "502"}, {1, "8"}, {5, "3"}}),
          TableRow(17, {{0, "503"}, {1, "7"}, {5, "3"}})});
    std::map<int, std::string> base = {{0, "9"}};
    for (int i = 0; i < 10; ++i) base[1 + i] = std::to_string(10 * (i + 1));
    Load(GetRoleAttrBaseTable(), "RoleAttrBase.txt", {TableRow(11, base), TableRow(11, {{0, "7"}, {1, "5"}})});
    // Selectors: HP column 4, attack column 5, defence column 6 (columns 1, 3, 7).
    std::map<int, std::string> add = {{0, "9"}, {1, "4"}, {3, "5"}, {5, "0"}, {7, "6"}, {9, "0"}};
    for (int i = 0; i < 5; ++i) add[2 + 2 * i] = "3";
    for (int i = 5; i < 10; ++i) add[6 + i] = "1.5";
    Load(GetRoleAttrAddTable(), "RoleAttrAdd.txt", {TableRow(16, add)});
    for (auto [table, offset] : {std::pair{&GetAttrGrowthTable_HP(), 100}, {&GetAttrGrowthTable_AP(), 200},
                                 {&GetAttrGrowthTable_DP(), 300}, {&GetAttrGrowthTable_Other(), 400}}) {
      std::vector<std::string> rows;
      for (int level : {3, 7}) {
        std::map<int, std::string> cells = {{0, std::to_string(level)}};
        for (int c = 0; c < 10; ++c) cells[1 + c] = std::to_string((offset + c) * level / 100.0);
        rows.push_back(TableRow(11, cells));
      }
      // Level 5 of the HP table grows every column by 1.5.
      if (offset == 100) rows.push_back(TableRow(11, {{0, "5"}, {5, "1.5"}}));
      Load(*table, "Growth_" + std::to_string(offset) + ".txt", rows);
    }
  }
  void TearDown() override {
    for (CExcelTextTableClient* table : m_Tables) table->Clear();
    BundleTableTest::TearDown();
  }
  template <class Table>
  void Load(Table& table, const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::string stored = std::string(kDataTableFolder) + name;
    stored.replace(stored.size() - 4, 4, ".tx_");
    m_Bundle.write(stored, text);
    table.LoadTableFile((std::string(kDataTableFolder) + name).c_str());
    m_Tables.push_back(&table);
  }
  static bool Build(int monster, SRoleAttrData& out, const float* multipliers = nullptr, int level = 0) {
    return GetGodBattleMng()->__BuildTempObjDataByMonsterID(monster, out, 6, multipliers, level);
  }
  std::vector<CExcelTextTableClient*> m_Tables;
};

// Each attribute grows from its own table and column: HP by the HP column,
// attack by the attack column, defence by the defence column, 5 to 8 by
// columns 2, 3, 0 and 1 of the others; 2, 4 and 9 not at all.
TEST_F(TempFighterTest, EachAttributeGrowsFromItsTableAndColumn) {
  SRoleAttrData data;
  ASSERT_TRUE(Build(500, data));
  // At level 3 the growth of table t, column c is (t + c) × 3 / 100: HP
  // 10 + 3 × 3.12, attack 20 + 3 × 6.15, defence 40 + 3 × 9.18, attributes
  // 5 to 8 by 12.06, 12.09, 12.00 and 12.03 with increments of 1.5.
  const std::vector<int> expected = {19, 38, 33, 68, 53, 78, 88, 98, 108, 102};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(data.m_Attr.m_Attr[i], expected[i]) << i;
  EXPECT_EQ(data.m_Attr.m_Attr[10], 0);
  EXPECT_EQ(data.GetLevel(), 3);
  EXPECT_EQ(data.GetTag(), 6);
  EXPECT_EQ(data.m_strName, "\xC9\xBD\xD4\xF4");
  EXPECT_EQ(data.m_nMonsterValue, 77);
}

// The caller's multipliers weigh HP, attack, defence, attribute 2 and
// attribute 4 (the third and fourth crossed); halves round away from zero.
TEST_F(TempFighterTest, MultipliersAndRoundingHalvesAwayFromZero) {
  SRoleAttrData data;
  // Level 1 has no growth row: the table-driven growths are 0, the others 1.
  const float multipliers[5] = {2, 0.5f, 3, -1, 0.1f};
  ASSERT_TRUE(Build(500, data, multipliers, 1));
  EXPECT_EQ(data.GetLevel(), 1);
  EXPECT_EQ(data.m_Attr.m_Attr[0], 20);   // 10 × 2
  EXPECT_EQ(data.m_Attr.m_Attr[1], 10);   // 20 × 0.5
  EXPECT_EQ(data.m_Attr.m_Attr[2], -33);  // (30 + 3) × -1
  EXPECT_EQ(data.m_Attr.m_Attr[3], 120);  // 40 × 3
  EXPECT_EQ(data.m_Attr.m_Attr[4], 5);    // (50 + 3) × 0.1 = 5.3
  EXPECT_EQ(data.m_Attr.m_Attr[9], 102);  // 100 + 1.5 = 101.5
  // A base of 10 with growth 1.5 and increment 3: 14.5 is stored as 15,
  // and -14.5 as -15.
  const struct {
    float hpMultiplier;
    int hp;
  } halves[] = {{1, 15}, {-1, -15}};
  for (const auto& h : halves) {
    const float weights[5] = {h.hpMultiplier, 1, 1, 1, 1};
    ASSERT_TRUE(Build(500, data, weights, 5));
    EXPECT_EQ(data.m_Attr.m_Attr[0], h.hp);
  }
}

TEST_F(TempFighterTest, ALevelOverrideAboveZeroReplacesTheLevelAlsoForGrowth) {
  SRoleAttrData own, seven, zero;
  ASSERT_TRUE(Build(500, own, nullptr, -4));
  ASSERT_TRUE(Build(500, zero, nullptr, 0));
  ASSERT_TRUE(Build(500, seven, nullptr, 7));
  EXPECT_EQ(own.GetLevel(), 3);
  EXPECT_EQ(zero.GetLevel(), 3);
  EXPECT_EQ(seven.GetLevel(), 7);
  EXPECT_EQ(own.m_Attr.m_Attr[0], zero.m_Attr.m_Attr[0]);
  // HP at level 7: 10 + 3 × 1.04 × 7 = 31.84 → 32.
  EXPECT_EQ(seven.m_Attr.m_Attr[0], 32);
}

// Each failed lookup logs its line and leaves the record as it was; a row
// whose own level is 0 fails first, whatever override is given.
TEST_F(TempFighterTest, EachMissingRowLogsItsLineAndLeavesTheRecordUntouched) {
  const struct {
    int monster;
    const char* log;
  } cases[] = {
      {999, "Gx: CGLGodBattleNewMng::__BuildTempObjDataByMonsterID失败！怪物配角ID999。\n"},
      {501, "Gx: CGLGodBattleNewMng::__BuildTempObjDataByMonsterID 怪物等级<=0, 错误！怪物配角ID501。\n"},
      {502, "Gx: CGLGodBattleNewMng::__BuildTempObjDataByMonsterID 创建失败！角色基础模板 没有找到<8>。\n"},
      {503, "Gx: CGLGodBattleNewMng::__BuildTempObjDataByMonsterID 创建失败！角色增量模板 没有找到<7>。\n"},
  };
  for (const auto& c : cases) {
    SRoleAttrData data;
    data.m_Attr.m_Attr[0] = 42;
    data.m_strName = "kept";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Build(c.monster, data, nullptr, 5));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log);
    EXPECT_EQ(data.m_Attr.m_Attr[0], 42);
    EXPECT_EQ(data.m_strName, "kept");
    EXPECT_EQ(data.GetLevel(), 0);
    EXPECT_EQ(data.m_nMonsterValue, -1);
  }
}

}  // namespace
