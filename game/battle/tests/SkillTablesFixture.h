#pragma once

// The skill tables of the skill tests: logic rows, templates (with the
// professions' combo skills) and the silver costs of learning, written into a
// bundle of the test's own and loaded. Every test program loads this one set,
// since the rows that lookups find are kept for the program's life.

#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/tests/TestDataFolder.h"
#include "game/protocol/SkillDataRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace skilltest {

// Logic rows.
constexpr int kStrikeLogic = 7001;  // intonation 1.5 s, cool-down 3.5 s, harmful, area bullet
constexpr int kQuickLogic = 7002;   // cool-down -1 (the attack interval), channelled for 2.5 s
constexpr int kSureLogic = 7003;    // a sure hit (column 18 = 1000), critical and knowing always (23 = 100)
constexpr int kNeverLogic = 7004;   // critical and knowing never (23 = -1)
constexpr int kPlainLogic = 7005;   // column 23 = 0; knowing bonuses 50 % unengaged, 30 % from behind
constexpr int kAreaLogic = 7211;    // range -1, no intonation, radius 3, full circle, band 1, harmful
constexpr int kSectorLogic = 7212;  // as kAreaLogic with a half-angle of 45 degrees
constexpr int kWindLogic = 7213;    // range -1, intonation 0.5 s, cool-down -1
constexpr int kFlyLogic = 7214;     // range 4, 2 hits
constexpr int kSweepLogic = 7215;   // an area bullet: radius 1, band 1, at most 3 units a frame
constexpr int kNarrowLogic = 7216;  // as kAreaLogic with a half-angle of 5 degrees

// Presentation rows.
constexpr int kHitPresent = 7301;  // hits at once; wind-up 0.25 s
constexpr int kFlyPresent = 7302;  // a flying bullet at speed 8, effect 5 leaving position kind 21
constexpr int kSwingPresent = 7303;  // the hit action played once; wind-up 0.25 s

// Skill templates.
constexpr uint32_t kStrike = 7101;   // stage 1 kStrikeLogic, stage 2 kQuickLogic; level 30 and silver cost 2 to learn
constexpr uint32_t kQuick = 7102;    // kQuickLogic; passive
constexpr uint32_t kSure = 7103;     // kSureLogic
constexpr uint32_t kNever = 7104;    // kNeverLogic
constexpr uint32_t kPlain = 7105;    // kPlainLogic; relation column 17 = 1 (hits an immune target)
constexpr uint32_t kNoLogic = 7106;  // no logic row
constexpr uint32_t kPiercing = 30011;  // kSureLogic; reaches a target immune by flag 38
constexpr uint32_t kUnknown = 7999;  // no template
constexpr uint32_t kArea = 7201;     // target kind -1, kAreaLogic, kHitPresent
constexpr uint32_t kSector = 7202;   // target kind -1, kSectorLogic, kHitPresent
constexpr uint32_t kWind = 7203;     // kWindLogic, kHitPresent
constexpr uint32_t kFly = 7204;      // kFlyLogic, kFlyPresent
constexpr uint32_t kSweep = 7205;    // kSweepLogic
constexpr uint32_t kSwing = 7206;    // kWindLogic, kSwingPresent
constexpr uint32_t kNarrow = 7207;   // target kind -1, kNarrowLogic
constexpr uint32_t kAtTarget = 7208;  // target kind 2, kAreaLogic
// Target rules of the template's digit columns, each on kSureLogic (harmless).
constexpr uint32_t kPlayersNotSelf = 7221;  // column 16 = 1001: players, no NPCs, never the caster
constexpr uint32_t kFirstProfession = 7222;  // column 23 = 10000: players of profession 1
constexpr uint32_t kSelfOnly = 7223;         // column 17 = 1: relation 1, the caster itself
constexpr uint32_t kBetweenPlayers = 7224;   // column 18 = 0: caster and target player figures
constexpr uint32_t kNeedsMark = 7225;        // column 20 = 7: the target carries a buffer of category 7
constexpr uint32_t kForbidsMark = 7226;      // column 21 = 7: the target carries none of category 7
constexpr uint32_t kFromBehind = 7227;       // column 22 = 0: not at a target facing the caster's way

constexpr int kLearnLevel = 30;
constexpr long long kLearnSilver = 5000;  // cost 2 of the silver row of level 1

// The skill system's combo skills of professions 1 to 3 (profession 3 with skill 50).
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
         Line(44, {{0, N(kPlainLogic)}, {23, "0"}, {24, "50"}, {25, "30"}}) +
         Line(44, {{0, N(kAreaLogic)}, {5, "-1"}, {14, "3"}, {15, "180"}, {16, "1"}, {26, "1"}}) +
         Line(44, {{0, N(kSectorLogic)}, {5, "-1"}, {14, "3"}, {15, "45"}, {16, "1"}, {26, "1"}}) +
         Line(44, {{0, N(kWindLogic)}, {5, "-1"}, {12, "0.5"}, {13, "-1"}}) +
         Line(44, {{0, N(kFlyLogic)}, {5, "4"}, {28, "2"}}) +
         Line(44, {{0, N(kSweepLogic)}, {14, "1"}, {16, "1"}, {26, "1"}, {27, "1"}, {29, "3"}}) +
         Line(44, {{0, N(kNarrowLogic)}, {5, "-1"}, {14, "3"}, {15, "5"}, {16, "1"}, {26, "1"}});
}

inline std::string SkillShapeText() {
  return Line(45, {{0, N(kHitPresent)}, {2, "0"}, {3, "0.25"}}) +
         Line(45, {{0, N(kFlyPresent)}, {2, "1"}, {4, "8"}, {6, "5"}, {7, "21"}}) +
         Line(45, {{0, N(kSwingPresent)}, {2, "0"}, {3, "0.25"}, {5, "5"}});
}

inline std::string SkillTemplateText() {
  std::string text = Line(39, {{0, N(kStrike)}, {7, N(kLearnLevel)}, {8, "2"}, {9, "0"}, {27, N(kStrikeLogic)},
                               {29, N(kQuickLogic)}});
  text += Line(39, {{0, N(kQuick)}, {9, "1"}, {27, N(kQuickLogic)}});
  text += Line(39, {{0, N(kSure)}, {27, N(kSureLogic)}});
  text += Line(39, {{0, N(kNever)}, {27, N(kNeverLogic)}});
  text += Line(39, {{0, N(kPlain)}, {17, "1"}, {27, N(kPlainLogic)}});
  text += Line(39, {{0, N(kNoLogic)}, {7, "1"}, {8, "40"}, {9, "0"}});
  text += Line(39, {{0, N(kPiercing)}, {27, N(kSureLogic)}});
  text += Line(39, {{0, N(kArea)}, {9, "0"}, {25, "0"}, {15, "-1"}, {26, N(kHitPresent)}, {27, N(kAreaLogic)}});
  text += Line(39, {{0, N(kSector)}, {9, "0"}, {25, "0"}, {15, "-1"}, {26, N(kHitPresent)}, {27, N(kSectorLogic)}});
  text += Line(39, {{0, N(kWind)}, {9, "0"}, {25, "0"}, {26, N(kHitPresent)}, {27, N(kWindLogic)}});
  text += Line(39, {{0, N(kFly)}, {9, "0"}, {25, "0"}, {26, N(kFlyPresent)}, {27, N(kFlyLogic)}});
  text += Line(39, {{0, N(kSweep)}, {9, "0"}, {25, "0"}, {27, N(kSweepLogic)}});
  text += Line(39, {{0, N(kSwing)}, {9, "0"}, {25, "0"}, {26, N(kSwingPresent)}, {27, N(kWindLogic)}});
  text += Line(39, {{0, N(kNarrow)}, {9, "0"}, {25, "0"}, {15, "-1"}, {26, N(kHitPresent)}, {27, N(kNarrowLogic)}});
  text += Line(39, {{0, N(kAtTarget)}, {9, "0"}, {25, "0"}, {15, "2"}, {26, N(kHitPresent)}, {27, N(kAreaLogic)}});
  for (const auto& [skill, column, value] : {std::tuple{kPlayersNotSelf, 16, "1001"}, std::tuple{kFirstProfession, 23, "10000"},
                                             std::tuple{kSelfOnly, 17, "1"}, std::tuple{kBetweenPlayers, 18, "0"},
                                             std::tuple{kNeedsMark, 20, "7"}, std::tuple{kForbidsMark, 21, "7"},
                                             std::tuple{kFromBehind, 22, "0"}}) {
    text += Line(39, {{0, N(skill)}, {9, "0"}, {column, value}, {27, N(kSureLogic)}});
  }
  for (const auto& [profession, skills] : kComboSkills) {
    for (uint32_t skill : skills) text += Line(39, {{0, N(skill)}, {9, "0"}, {27, N(kStrikeLogic)}});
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
  load(GetSkillPresentTable(), "SkillShape", SkillShapeText());
  load(GetSkillTemplateTable(), "SkillTemplate", SkillTemplateText());
  load(GetSkillProficiencyConfigTable_Money(), "ProficiencyConfig_Money", SilverText());
}

inline void ClearSkillTables() {
  GetSkillLgcInfoDataTable().Clear();
  GetSkillPresentTable().Clear();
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
