/*
 * Checks the tables behind learning skills: learn lists, proficiency costs, the default skills of
 * a new role and god skills. SetUp loads the common data set before each test. The column tests
 * read the row with key 900, whose cells all differ, and hand pairs of column and field value to
 * ExpectFields, which fails on a wrong value and on a column left out or used twice. The others
 * check short or absent rows, where the lookups differ in what they leave in the caller's record.
 */
#include "game/data/CGodSkillTable.h"
#include "game/data/CRoleDefaultSkillTable.h"
#include "game/data/CSkillLearnTable.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/tests/SkillTableFixture.h"

namespace {

class SkillLearnTablesTest : public SkillTableFixture {
 protected:
  void SetUp() override {
    SkillTableFixture::SetUp();
    LoadTables(SkillFixtureFiles());
  }
};

}  // namespace

TEST_F(SkillLearnTablesTest, LearnEntriesAlternateSkillAndValue) {
  SSkillLearnInfo r;
  ASSERT_TRUE(GetSkillLearnInfo(900, r));
  std::vector<std::pair<int, double>> fields = {{0, r.m_nID}};
  // Skill k takes columns 1 + 2k and 2 + 2k. The row has 121 columns, so the 60 pairs end at
  // column 120.
  for (int k = 0; k < SSkillLearnInfo::kSkillCount; ++k) {
    fields.emplace_back(1 + 2 * k, r.m_Skills[k].m_nSkillID);
    fields.emplace_back(2 + 2 * k, r.m_Skills[k].m_nValue);
  }
  kSkillLearnRow.ExpectFields(fields);
}

TEST_F(SkillLearnTablesTest, ALearnRowOfOnlyItsKeyHoldsEmptySlots) {
  SSkillLearnInfo r;
  EXPECT_EQ(r.m_Skills[0].m_nSkillID, 4294967295u);  // cleared: (-1, 0)
  EXPECT_EQ(r.m_Skills[0].m_nValue, 0);
  ASSERT_TRUE(GetSkillLearnInfo(2, r));
  // An empty value cell loads as -1, while a cleared record holds 0, so a loaded empty slot can be
  // told from one never filled.
  for (const SSkillLearnBaseInfo& skill : r.m_Skills) {
    EXPECT_EQ(skill.m_nSkillID, 4294967295u);
    EXPECT_EQ(skill.m_nValue, -1);
  }
  EXPECT_FALSE(GetSkillLearnInfo(3, r));
}

TEST_F(SkillLearnTablesTest, ProficiencyCostsComeFromTheirOwnFile) {
  SSkillProficiencyConfigInfo r;
  ASSERT_TRUE(GetSkillProficiencyConfig(900, r));
  std::vector<std::pair<int, double>> fields = {{0, r.m_nLevel}};
  AddRun(fields, 1, r.m_Costs);
  kProficiencyRow.ExpectFields(fields);

  // Level 0 is answered with the row of level 1 in both files. The money file has no level 3
  // although the other file does, so that lookup must fail rather than fall back.
  struct {
    bool money;
    uint32_t level;
    bool found;
    uint32_t firstCost;
  } const cases[] = {
      {false, 1, true, 100}, {false, 0, true, 100}, {false, 3, true, 300},
      {true, 1, true, 5000}, {true, 0, true, 5000}, {true, 3, false, 7},
  };
  for (const auto& c : cases) {
    SSkillProficiencyConfigInfo row;
    // A marker: 7 stands in neither file, so finding it afterwards shows that a failed lookup
    // wrote nothing.
    row.m_Costs[0] = 7;
    const bool found = c.money ? GetSkillProficiencyConfig_Money(c.level, row) : GetSkillProficiencyConfig(c.level, row);
    EXPECT_EQ(found, c.found) << c.money << " " << c.level;
    EXPECT_EQ(row.m_Costs[0], c.firstCost) << c.money << " " << c.level;
  }
  SSkillProficiencyConfigInfo one;
  ASSERT_TRUE(GetSkillProficiencyConfig(1, one));
  EXPECT_EQ(one.m_Costs[1], 200u);
  EXPECT_EQ(one.m_Costs[2], 4294967295u);
}

TEST_F(SkillLearnTablesTest, CachedProficiencyOfLevelZeroIsTheRowOfOne) {
  const SSkillProficiencyConfigInfo* zero = FindSkillProficiencyConfig(0);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->m_nLevel, 1u);
  // A repeated lookup gives the same address, not a fresh copy.
  EXPECT_EQ(FindSkillProficiencyConfig(0), zero);
  EXPECT_EQ(FindSkillProficiencyConfig(2), nullptr);
  EXPECT_EQ(FindSkillProficiencyConfig(-1), nullptr);
}

TEST_F(SkillLearnTablesTest, DefaultSkillsOfANewRole) {
  const SRoleBornSkillInfo& r = GetRoleDefaultSkillTable().GetMap().at(900);
  std::vector<std::pair<int, double>> fields = {{0, r.m_nID}};
  AddRun(fields, 1, r.m_SkillIDs);
  kRoleDefaultSkillRow.ExpectFields(fields);
}

TEST_F(SkillLearnTablesTest, GodSkillLookupClearsTheRecordWhenAbsent) {
  SGodSkill r;
  ASSERT_TRUE(GetGodSkillTable().GetGodSkill(900, r));
  std::vector<std::pair<int, double>> fields = {{0, r.m_nID}, {7, r.m_fValue7}, {8, r.m_fValue8}};
  AddRun(fields, 1, r.m_Values1To6);
  kGodSkillRow.ExpectFields(fields, {{9, r.m_strText9}, {10, r.m_strText10}});

  // The record still holds row 900, so the checks below show that a miss wipes it, numbers and
  // texts alike.
  EXPECT_FALSE(GetGodSkillTable().GetGodSkill(901, r));
  EXPECT_EQ(r.m_nID, 4294967295u);
  EXPECT_EQ(r.m_Values1To6[5], 4294967295u);
  EXPECT_EQ(r.m_fValue7, 0.0f);
  EXPECT_EQ(r.m_strText9, "");
  EXPECT_EQ(r.m_strText10, "");
}

TEST_F(SkillLearnTablesTest, GodSkillLineReaderRefusesLinesOutsideTheTable) {
  // The file holds one line: lines -1 and 2 are refused without reading, line
  // 1 (GetMaxLn) reads as a line of empty cells.
  const CGodSkillTable& table = GetGodSkillTable();
  ASSERT_EQ(table.GetTable().GetMaxLn(), 1);
  SGodSkill r;
  ASSERT_TRUE(table.ReadGodSkill(0, r));
  EXPECT_EQ(r.m_nID, 900u);
  EXPECT_FALSE(table.ReadGodSkill(-1, r));
  EXPECT_FALSE(table.ReadGodSkill(2, r));
  EXPECT_EQ(r.m_nID, 900u);
  EXPECT_EQ(r.m_strText10, SDistinctRow::Text(10));
  // True means only that the line number was accepted. The id of -1 below is what shows that no
  // row was there.
  EXPECT_TRUE(table.ReadGodSkill(1, r));
  EXPECT_EQ(r.m_nID, 4294967295u);
  EXPECT_EQ(r.m_fValue8, 0.0f);
  EXPECT_EQ(r.m_strText10, "");
}
