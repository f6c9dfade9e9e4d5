#pragma once

#include "game/data/CSmFileUtils.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/tests/TestDataFolder.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A table line whose every column holds a value of its own: 900 + column in a
// number column, 900.5 + column in a float column, "s" + column in a text column.
// Its key (column 0) is 900.
struct SDistinctRow {
  int m_nColumns;
  std::set<int> m_Floats;
  std::set<int> m_Texts;

  static constexpr int kKey = 900;

  std::string Line() const {
    std::string line;
    for (int c = 0; c < m_nColumns; ++c) {
      if (c > 0) line += '\t';
      line += m_Texts.count(c) ? Text(c) : m_Floats.count(c) ? std::to_string(kKey + c) + ".5" : std::to_string(kKey + c);
    }
    return line + "\r\n";
  }
  double Number(int column) const { return kKey + column + (m_Floats.count(column) ? 0.5 : 0.0); }
  static std::string Text(int column) { return "s" + std::to_string(column); }

  // Expects each field to hold the value of the column it is paired with, and
  // every column of the line to be paired with exactly one field.
  void ExpectFields(const std::vector<std::pair<int, double>>& numbers,
                    const std::vector<std::pair<int, std::string>>& texts = {}) const {
    std::multiset<int> columns;
    for (const auto& [column, value] : numbers) {
      EXPECT_EQ(value, Number(column)) << "column " << column;
      columns.insert(column);
    }
    for (const auto& [column, value] : texts) {
      EXPECT_EQ(value, Text(column)) << "column " << column;
      columns.insert(column);
    }
    std::multiset<int> all;
    for (int c = 0; c < m_nColumns; ++c) all.insert(c);
    EXPECT_EQ(columns, all);
  }
};

// A line of the given cells (column → text), every other cell empty.
inline std::string Cells(const std::map<int, std::string>& cells) {
  std::string line;
  const int last = cells.empty() ? 0 : cells.rbegin()->first;
  for (int c = 0; c <= last; ++c) {
    if (c > 0) line += '\t';
    if (const auto found = cells.find(c); found != cells.end()) line += found->second;
  }
  return line + "\r\n";
}

// Fields of several consecutive columns, for SDistinctRow::ExpectFields.
template <class T, size_t N>
void AddRun(std::vector<std::pair<int, double>>& fields, int first, const T (&values)[N], int step = 1) {
  for (size_t k = 0; k < N; ++k) fields.emplace_back(first + static_cast<int>(k) * step, static_cast<double>(values[k]));
}

// Writes the given data-table files (name without ".txt" → text) into a
// bundle and loads the start-up catalogue from it; the other files are
// missing, so their tables stay empty.
class SkillTableFixture : public BundleTableTest {
 protected:
  void LoadTables(const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) m_Bundle.write(std::string(kDataTableFolder) + name + ".tx_", text);
    LoadTableFiles(GetDataTableCatalogue(), kDataTableFolder);
  }
  // Loads one file into a table that the catalogue does not load.
  void LoadTable(CExcelTextTableClient& table, const std::string& name, const std::string& text) {
    m_Bundle.write(std::string(kDataTableFolder) + name + ".tx_", text);
    table.LoadTableFile((std::string(kDataTableFolder) + name + ".txt").c_str());
  }
};

// The full rows of the tables, one per table.
inline const SDistinctRow kSkillShapeRow{45, {3, 4, 21, 27}, {}};
inline const SDistinctRow kSkillDataRow{44, {3, 4, 5, 12, 13, 14, 16, 21, 22, 30}, {}};
inline const SDistinctRow kSkillTemplateRow{39, {}, {}};
inline const SDistinctRow kEffectDataRow{
    45, {9, 10, 23, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44}, {}};
inline const SDistinctRow kEffectDataShapeRow{26, {}, {}};
inline const SDistinctRow kSkillPresentRow{16, {5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}};
inline const SDistinctRow kHunPoPresentRow{2, {}, {1}};
inline const SDistinctRow kSkillLearnRow{121, {}, {}};
inline const SDistinctRow kProficiencyRow{31, {}, {}};
inline const SDistinctRow kRoleDefaultSkillRow{11, {}, {}};
inline const SDistinctRow kGodSkillRow{11, {7, 8}, {9, 10}};
inline const SDistinctRow kGFuncRow{12, {4, 5, 6, 7, 8, 9, 10, 11}, {}};
inline const SDistinctRow kFFuncRow{9, {7, 8}, {}};
inline const SDistinctRow kRuleFFuncRow{9, {5, 6, 7, 8}, {}};
inline const SDistinctRow kRuleTRow{21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {}};
inline const SDistinctRow kRuleRelativePosRow{13, {7, 8, 9, 10, 11, 12}, {}};
inline const SDistinctRow kAttrGrowthRow{11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}};
inline const SDistinctRow kSkillDesRow{27, {}, {1}};

// One entry of a skill description: unused value, growth type, value column, factor, fixed number.
inline std::string DescEntry(const std::string& type, const std::string& column, const std::string& factor,
                             const std::string& fixed) {
  return "0\t" + type + "\t" + column + "\t" + factor + "\t" + fixed;
}

// The data set every skill-table test loads (one set, since kept rows of the
// caching lookups last for the whole test program).
inline std::map<std::string, std::string> SkillFixtureFiles() {
  const std::string none = DescEntry("-1", "-1", "-1", "-1");
  return {
      {"SkillShape", kSkillShapeRow.Line() + "10\t7\r\n11\r\n"},
      {"SkillData", kSkillDataRow.Line() + Cells({{0, "20"}, {2, "3"}, {13, "2.5"}, {34, "30"}, {36, "99"}}) +
                        Cells({{0, "21"}}) + Cells({{0, "22"}, {2, "5"}})},
      {"SkillTemplate",
       kSkillTemplateRow.Line() +
           Cells({{0, "1"}, {3, "1"}, {15, "77"}, {26, "10"}, {27, "20"}, {29, "21"}, {30, "-1"}, {31, "99"}}) +
           Cells({{0, "2"}, {3, "2"}, {15, "77"}, {26, "-1"}})},
      {"EffectData", kEffectDataRow.Line() + Cells({{0, "30"}, {24, "5"}, {27, "4001"}}) + "31\r\n" +
                         Cells({{0, "32"}, {45, "7"}})},
      {"EffectDataShape", kEffectDataShapeRow.Line()},
      {"SkillPresent", kSkillPresentRow.Line() + "5\r\n"},
      {"HunPoPresent", kHunPoPresentRow.Line() + "7\tsoul_fire\r\n"},
      {"SkillLearn", kSkillLearnRow.Line() + "2\r\n"},
      {"ProficiencyConfig", kProficiencyRow.Line() + "1\t100\t200\r\n3\t300\r\n"},
      {"ProficiencyConfig_Money", "1\t5000\r\n"},
      {"RoleDefaultSkill", kRoleDefaultSkillRow.Line()},
      {"GodSkill", kGodSkillRow.Line()},
      {"GFunc", kGFuncRow.Line() + "10\r\n11\r\n"},
      {"FFunc", kFFuncRow.Line() + Cells({{0, "5"}, {3, "10"}, {4, "-1"}, {5, "99"}, {6, "11"}})},
      {"RuleFFunc", kRuleFFuncRow.Line()},
      {"RuleT", kRuleTRow.Line()},
      {"RuleRelativePos", kRuleRelativePosRow.Line()},
      {"AttrGrowth_AP", kAttrGrowthRow.Line() + Cells({{0, "1"}, {3, "200"}}) + Cells({{0, "5"}, {1, "33.3"}}) +
                            Cells({{0, "6"}, {1, "20"}, {2, "1.3"}, {3, "2.5"}, {4, "-1.3"}})},
      {"AttrGrowth_HP", "1\t50\r\n"},
      {"AttrGrowth_Skill", Cells({{0, "1"}, {10, "1000"}})},
      {"SkillDes",
       kSkillDesRow.Line() +
           "1\tdeals %d, heals %d\t" + DescEntry("1", "2", "150", "-1") + "\t" + DescEntry("-1", "0", "0", "25") +
           "\t" + DescEntry("7", "0", "0", "-1") + "\r\n" +
           "2\t%d\t" + DescEntry("1", "0", "10", "-1") + "\r\n" +
           "3\t%d\t" + DescEntry("4", "9", "4294967295", "-1") + "\r\n" +
           "4\t%d\t" + DescEntry("7", "0", "0", "5") + "\t" + none + "\r\n" +
           "5\t%d %d %d %d\t" + DescEntry("1", "0", "100", "-1") + "\t" + DescEntry("1", "1", "1000", "-1") + "\t" +
           DescEntry("1", "2", "100", "-1") + "\t" + DescEntry("1", "3", "1000", "-1") + "\r\n"},
  };
}
