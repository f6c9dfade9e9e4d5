#include "game/data/CAttrGrowthTable.h"
#include "game/data/CSkillDescTable.h"
#include "game/data/tests/SkillTableFixture.h"

#include <climits>

namespace {

class SkillDescTableTest : public SkillTableFixture {
 protected:
  void SetUp() override {
    SkillTableFixture::SetUp();
    LoadTables(SkillFixtureFiles());
  }

  static SExcelSkillDesc Desc(int32_t id) {
    SExcelSkillDesc desc;
    EXPECT_TRUE(GetSkillDesc(id, desc)) << id;
    return desc;
  }
};

}  // namespace

TEST_F(SkillDescTableTest, GrowthColumnsLandInTheirFields) {
  const SExcelAttrGrowth& r = GetAttrGrowthTable_AP().GetMap().at(900);
  std::vector<std::pair<int, double>> fields = {{0, r.m_nLevel}};
  AddRun(fields, 1, r.m_fValues);
  kAttrGrowthRow.ExpectFields(fields);
}

TEST_F(SkillDescTableTest, GrowthValuesByLevelAndColumn) {
  struct {
    int level;
    int column;
    float value;
  } const cases[] = {
      {1, 2, 200.0f}, {900, 0, 901.5f}, {900, 9, 910.5f}, {900, 10, 0.0f},
      {900, -1, 0.0f}, {2, 2, 0.0f}, {1, 0, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetAttrGrowthTable_AP().GetValue(c.level, c.column), c.value) << c.level << " " << c.column;
  }
  EXPECT_EQ(GetAttrGrowthTable_HP().GetValue(1, 0), 50.0f);
}

TEST_F(SkillDescTableTest, GrowthTypesNameTheFiveCurves) {
  EXPECT_EQ(GetAttrGrowthTableByType(0), &GetAttrGrowthTable_HP());
  EXPECT_EQ(GetAttrGrowthTableByType(1), &GetAttrGrowthTable_AP());
  EXPECT_EQ(GetAttrGrowthTableByType(2), &GetAttrGrowthTable_DP());
  EXPECT_EQ(GetAttrGrowthTableByType(3), &GetAttrGrowthTable_Other());
  EXPECT_EQ(GetAttrGrowthTableByType(4), &GetAttrGrowthTable_Skill());
  EXPECT_EQ(GetAttrGrowthTableByType(5), nullptr);
  EXPECT_EQ(GetAttrGrowthTableByType(-1), nullptr);
}

TEST_F(SkillDescTableTest, DescriptionColumnsLandInTheirFields) {
  const SExcelSkillDesc r = Desc(900);
  std::vector<std::pair<int, double>> fields = {{0, r.m_nID}};
  for (int k = 0; k < SExcelSkillDesc::kSegmentCount; ++k) {
    const SexcelSegment& s = r.m_Segments[k];
    for (const auto& [offset, value] : {std::pair{0, s.m_nUnused}, std::pair{1, s.m_nGrowthType},
                                        std::pair{2, s.m_nValueColumn}, std::pair{3, s.m_nFactor},
                                        std::pair{4, s.m_nFixed}}) {
      fields.emplace_back(2 + 5 * k + offset, value);
    }
  }
  kSkillDesRow.ExpectFields(fields, {{1, r.m_strText}});
}

TEST_F(SkillDescTableTest, ValuesOfADescriptionAtALevel) {
  // Description 1: AP column 2 at 150 %, the fixed number 25, then growth
  // type 7, which names no curve. Description 2: AP column 0 at 10 %.
  // GetCount counts an entry's growth type even when it names no curve.
  struct {
    int32_t id;
    int level;
    std::vector<int> values;
    int count;
  } const cases[] = {
      {1, 1, {300, 25}, 3},  // 200.0 × 1.5
      {1, 0, {300, 25}, 3},  // level 0 reads level 1
      {1, 2, {0, 25}, 3},    // no row for level 2
      {2, 5, {3}, 1},        // 33.3 × 0.1 = 3.33, truncated
      {3, 1, {INT_MAX}, 1},  // 1000 × 42949672.95: held at the int range
      {4, 1, {5}, 2},        // growth type 7 adds nothing, its fixed number stays
      // Description 5 at level 6: 20 at 100 %, 1.3 at 1000 %, 2.5 at 100 %,
      // -1.3 at 1000 %. A float just below a whole product keeps the whole
      // number; a true fraction is still cut off toward zero.
      {5, 6, {20, 13, 2, -13}, 4},
  };
  for (const auto& c : cases) {
    const SExcelSkillDesc desc = Desc(c.id);
    std::vector<int> values = {99};
    EXPECT_EQ(GetSkillDescValues(0, c.level, desc, values), static_cast<int>(c.values.size())) << c.id;
    EXPECT_EQ(values, c.values) << c.id << " at level " << c.level;
    EXPECT_EQ(desc.GetCount(), c.count) << c.id;
  }
}

TEST_F(SkillDescTableTest, TooFewValuesForTheWantedCount) {
  // Description 4 counts 2 (growth type 7 and a fixed number) and yields 1.
  const SExcelSkillDesc desc = Desc(4);
  std::vector<int> values = {1, 2};
  EXPECT_EQ(GetSkillDescValues(3, 1, desc, values), -1);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(GetSkillDescValues(2, 1, desc, values), 1);
  EXPECT_EQ(values, std::vector<int>{5});
}

TEST_F(SkillDescTableTest, TextIsFilledWithoutBeingAFormat) {
  struct {
    std::string text;
    std::vector<int> values;
    std::string expected;
  } const cases[] = {
      {"deals %d, heals %d", {300, 25}, "deals 300, heals 25"},
      {"%d%% more", {-7}, "-7% more"},
      {"%s %n %x %5d %", {1}, "%s %n %x %5d %"},
      {"%d %d %d", {1}, "1 %d %d"},
      {"%d", {1, 2, 3}, "1"},
      {"", {1}, ""},
      {"\xC9\xCB\xBA\xA6%d", {12}, "\xC9\xCB\xBA\xA6" "12"},  // GBK text passes through
  };
  for (const auto& c : cases) EXPECT_EQ(FormatSkillDescText(c.text, c.values), c.expected) << c.text;
}
