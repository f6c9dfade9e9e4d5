#pragma once

// The skill tables of the skill tests: logic rows, templates (with the
// professions' combo skills) and the silver costs of learning, written into a
// bundle of the test's own and loaded. Every test program loads this one set,
// since the rows that lookups find are kept for the program's life.

#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/tests/TestDataFolder.h"
#include "game/protocol/SkillDataRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace skilltest {

// Logic rows.
constexpr int kStrikeLogic = 7001;  // intonation 1.5 s, cool-down 3.5 s, harmful, area bullet
constexpr int kQuickLogic = 7002;   // cool-down -1 (the attack interval), channelled for 2.5 s
constexpr int kSureLogic = 7003;    // a sure hit (column 18 = 1000), critical and knowing always (23 = 100)
constexpr int kNeverLogic = 7004;   // critical and knowing never (23 = -1)
constexpr int kPlainLogic = 7005;   // column 23 = 0; knowing bonuses 50 % unengaged, 30 % from behind

// Skill templates.
constexpr uint32_t kStrike = 7101;   // stage 1 kStrikeLogic, stage 2 kQuickLogic; level 30 and silver cost 2 to learn
constexpr uint32_t kQuick = 7102;    // kQuickLogic; passive
constexpr uint32_t kSure = 7103;     // kSureLogic
constexpr uint32_t kNever = 7104;    // kNeverLogic
constexpr uint32_t kPlain = 7105;    // kPlainLogic; relation column 17 = 1 (hits an immune target)
constexpr uint32_t kNoLogic = 7106;  // no logic row
constexpr uint32_t kPiercing = 30011;  // kSureLogic; reaches a target immune by flag 38
constexpr uint32_t kUnknown = 7999;  // no template

constexpr int kLearnLevel = 30;
constexpr long long kLearnSilver = 5000;  // cost 2 of the silver row of level 1

// The combo skills of professions 1 to 3.
inline const std::map<int, std::vector<uint32_t>> kComboSkills = {
    {1, {9071, 9072, 9073}}, {2, {9075, 9076, 9077, 9078, 9087}}, {3, {9079, 9080, 9081, 50}}};

// A table line of that many cells, empty but for the given ones.
inline std::string Line(int columns, const std::map<int, std::string>& cells) {
  std::string line;
  for (int c = 0; c < columns; ++c) {
    if (c) line += "\t";
    if (const auto found = cells.find(c); found != cells.end()) line += found->second;
  }
  return line + "\r\n";
}

inline std::string N(long long value) { return std::to_string(value); }

// A learnt skill's record at level 3; with a cool-down it is cooling, as a
// record read with one.
inline SSkillDataInfo_SwardSoul Record(uint32_t id, float coolDown = -1, uint8_t stage = 1) {
  SSkillDataInfo_SwardSoul record;
  record.m_SkillID = id;
  record.m_Stage = stage;
  record.m_SkillLevel = 3;
  if (coolDown >= 0) {
    record.m_Flag.SetFlag(0);
    record.m_fCoolDownLeft = coolDown;
    record.m_State = 3;
  }
  return record;
}

inline std::string SkillDataText() {
  return Line(44, {{0, N(kStrikeLogic)}, {12, "1.5"}, {13, "3.5"}, {26, "1"}, {27, "1"}}) +
         Line(44, {{0, N(kQuickLogic)}, {13, "-1"}, {17, "1"}, {22, "2.5"}}) +
         Line(44, {{0, N(kSureLogic)}, {18, "1000"}, {23, "100"}}) +
         Line(44, {{0, N(kNeverLogic)}, {23, "-1"}}) +
         Line(44, {{0, N(kPlainLogic)}, {23, "0"}, {24, "50"}, {25, "30"}});
}

inline std::string SkillTemplateText() {
  std::string text = Line(39, {{0, N(kStrike)}, {7, N(kLearnLevel)}, {8, "2"}, {9, "0"}, {27, N(kStrikeLogic)},
                               {29, N(kQuickLogic)}});
  text += Line(39, {{0, N(kQuick)}, {9, "1"}, {27, N(kQuickLogic)}});
  text += Line(39, {{0, N(kSure)}, {27, N(kSureLogic)}});
  text += Line(39, {{0, N(kNever)}, {27, N(kNeverLogic)}});
  text += Line(39, {{0, N(kPlain)}, {17, "1"}, {27, N(kPlainLogic)}});
  text += Line(39, {{0, N(kNoLogic)}, {7, "1"}, {8, "40"}});
  text += Line(39, {{0, N(kPiercing)}, {27, N(kSureLogic)}});
  for (const auto& [profession, skills] : kComboSkills) {
    for (uint32_t skill : skills) text += Line(39, {{0, N(skill)}, {27, N(kStrikeLogic)}});
  }
  return text;
}

// Silver costs of level 1: 100, 200, 5000.
inline std::string SilverText() { return Line(31, {{0, "1"}, {1, "100"}, {2, "200"}, {3, N(kLearnSilver)}}); }

// Writes the tables into the bundle and loads them.
inline void LoadSkillTables(const TempFolder& bundle) {
  const auto load = [&bundle](CExcelTextTableClient& table, const std::string& name, const std::string& text) {
    bundle.write(std::string(kDataTableFolder) + name + ".tx_", text);
    table.LoadTableFile((std::string(kDataTableFolder) + name + ".txt").c_str());
  };
  load(GetSkillLgcInfoDataTable(), "SkillData", SkillDataText());
  load(GetSkillTemplateTable(), "SkillTemplate", SkillTemplateText());
  load(GetSkillProficiencyConfigTable_Money(), "ProficiencyConfig_Money", SilverText());
}

inline void ClearSkillTables() {
  GetSkillLgcInfoDataTable().Clear();
  GetSkillTemplateTable().Clear();
  GetSkillProficiencyConfigTable_Money().Clear();
}

}  // namespace skilltest

// A bundle with the skill tables loaded.
class SkillTablesTest : public BundleTableTest {
 protected:
  void SetUp() override {
    BundleTableTest::SetUp();
    skilltest::LoadSkillTables(m_Bundle);
    ASSERT_NE(FindSkillTemplate(skilltest::kStrike), nullptr);
  }
  void TearDown() override {
    skilltest::ClearSkillTables();
    BundleTableTest::TearDown();
  }
};
