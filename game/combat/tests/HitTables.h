#pragma once

// The tables of hits: effect rows of the kinds the hits use and a logic row
// and skill for each logic function under test, beside the skill tests' own
// tables. Every program that loads them loads this one set, since the rows
// that lookups find are kept for the program's life.

#include "game/combat/tests/BufferTables.h"
#include "game/battle/tests/SkillTablesFixture.h"
#include "game/data/CSkillEffectTable.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hittest {

using skilltest::Line;
using skilltest::N;

// Effect rows. Marks are harmless lasting buffers of type 2 whose only use
// is to show which slot was applied; kMark + n stands for slot n.
constexpr int kDodgeRow = 0;
constexpr int kDodgeBuffer = 10;
constexpr int kMark = 8100;            // 8100 to 8109
constexpr int kHurt = 8001;            // type 0: the attacker's physical damage
constexpr int kKill = 8002;            // type 0 as kHurt, for a target low on HP
constexpr int kHarmful = 8003;         // type 2, category 500
constexpr int kDispel = 8004;          // type 6: 1 + 0.5 per level of categories 7 and 8
constexpr int kCategory7 = 8005;       // type 2, category 7
constexpr int kCategory8 = 8006;
constexpr int kCategory9 = 8007;
constexpr int kLifeSteal = 8008;       // type 176, 20 %
constexpr int kReflect = 8009;         // type 177, 50 %
constexpr int kControl = 8010;         // type 110, a control
constexpr int kPushBack = 8011;        // type 2: interrupts at 100 %, pushes back 50 %
constexpr int kAreaHurt = 8012;        // type 1
constexpr int kAttrAdd = 8013;         // type 100: removal has undo work
constexpr int kTicking = 8014;         // type 102
constexpr int kSlowIntonation = 8015;  // type 131: intonation share 50 %
constexpr int kSummonCall = 8016;      // type 5: monster 77 using skill 9501

// Logic rows 9000 + n and skills 9500 + n, each with a sure hit.
constexpr uint32_t kSkill = 9500;
struct SLogicRow {
  int n;           // row 9000 + n, skill 9500 + n
  int func;        // logic function id
  std::array<long long, 10> slots;
  int harmful = 0;
  int knockDown = -1;
  bool sureHit = true;
};

// Slots are effect ids, or numbers where the function reads a value.
inline const std::vector<SLogicRow>& LogicRows() {
  static const std::vector<SLogicRow> rows = {
      {0, 1000, {kMark, kMark + 1, kMark + 2, kMark + 3, kMark + 4, kMark + 5, kMark + 6, kMark + 7, kMark + 8,
                 kMark + 9}},
      {1, 1004, {kMark, kMark + 1, 3, kMark + 3, -1, kMark + 5, -1, -1, -1, -1}},
      {2, 2001, {kMark, kMark + 7, 2, 1, -1, -1, -1, -1, -1, -1}},
      {3, 2003, {kMark, kMark + 1, kMark + 7, 0, 2, kMark + 5, kMark + 6, 4, kMark + 8, kMark + 9}},
      {4, 2013, {kMark, kKill, kMark + 2, kMark + 3, kMark + 4, kMark + 5, -1, -1, -1, -1}},
      {5, 2000, {kMark, 50, kMark + 2, 20, kMark + 4, 0, kMark + 6, 30, -1, -1}},
      {6, 2004, {kMark, 50, kMark + 2, 20, kMark + 4, 0, kMark + 6, 30, -1, -1}},
      {7, 1000, {kHarmful, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {8, 1000, {kDispel, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {9, 1000, {kHurt, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 1, 100},
      {10, 1000, {kMark + 9, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0, -1, false},
      {11, 1000, {kKill, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 1},
      {12, 1000, {kMark + 8, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {13, 1000, {kControl, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {14, 1000, {kHurt, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 1},
      {15, 1000, {kSummonCall, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  return rows;
}
// Skills of the rows by name.
constexpr uint32_t kAlternate = kSkill + 0;
constexpr uint32_t kDrawn = kSkill + 1;
constexpr uint32_t kStacks = kSkill + 2;
constexpr uint32_t kTiers = kSkill + 3;
constexpr uint32_t kOnKill = kSkill + 4;
constexpr uint32_t kTargetHealth = kSkill + 5;
constexpr uint32_t kOwnHealth = kSkill + 6;
constexpr uint32_t kHarmfulSkill = kSkill + 7;
constexpr uint32_t kDispelSkill = kSkill + 8;
constexpr uint32_t kHurtSkill = kSkill + 9;     // harmful, knocks down at 100 %
constexpr uint32_t kMaybeSkill = kSkill + 10;   // no sure hit: the hit is rolled
constexpr uint32_t kKillSkill = kSkill + 11;
constexpr uint32_t kOtherMarkSkill = kSkill + 12;
constexpr uint32_t kControlSkill = kSkill + 13;
constexpr uint32_t kHurtAgainSkill = kSkill + 14;  // as kHurtSkill, without knock-down
constexpr uint32_t kSummonSkill = kSkill + 15;

// One parameter pair of an effect row.
inline SSkillEffectFuncParaInfo Pair(int kind, float value) {
  SSkillEffectFuncParaInfo pair;
  pair.m_nFuncID = kind;
  pair.m_fPara = value;
  return pair;
}

// An effect row with its type, category, duration and parameter pairs.
inline std::string EffectLine(int id, int type, int category = 1, float duration = 5,
                              std::vector<std::pair<int, float>> pairs = {}, int interrupt = -1,
                              int pushBack = -1) {
  // Column 15 = 0: kept when its carrier's harmful skill lands.
  std::map<int, std::string> cells = {{0, N(id)},         {4, "-1"},          {5, N(category)},
                                      {9, std::to_string(duration)},           {15, "0"},
                                      {19, N(interrupt)}, {20, N(pushBack)},  {24, N(type)}};
  for (size_t k = 0; k < pairs.size(); ++k) {
    cells[25 + 2 * static_cast<int>(k)] = N(pairs[k].first);
    cells[26 + 2 * static_cast<int>(k)] = std::to_string(pairs[k].second);
  }
  return Line(45, cells);
}

inline std::string EffectText() {
  std::string text = EffectLine(kDodgeRow, 2) + EffectLine(kDodgeBuffer, 2);
  for (int n = 0; n < 10; ++n) text += EffectLine(kMark + n, 2);
  text += EffectLine(kHurt, 0, 600, 0, {{100, 0}});
  text += EffectLine(kKill, 0, 600, 0, {{5000, 0}});
  text += EffectLine(kHarmful, 2, 500);
  text += EffectLine(kDispel, 6, 1, 0, {{1, 0.5f}, {7, 0}, {8, 0}});
  text += EffectLine(kCategory7, 2, 7) + EffectLine(kCategory8, 2, 8) + EffectLine(kCategory9, 2, 9);
  text += EffectLine(kLifeSteal, 176, 1, 5, {{20, 0}});
  text += EffectLine(kReflect, 177, 1, 5, {{50, 0}});
  text += EffectLine(kControl, 110, 600);
  text += EffectLine(kPushBack, 2, 1, 0, {}, 100, 50);
  text += EffectLine(kAreaHurt, 1, 600, 0, {{100, 0}});
  text += EffectLine(kAttrAdd, 100) + EffectLine(kTicking, 102);
  text += EffectLine(kSlowIntonation, 131, 1, 5, {{50, 0}});
  text += EffectLine(kSummonCall, 5, 1, 0, {{4, 0}, {77, 0}, {9501, 0}, {8100, 0}});
  return text + buffertest::EffectText();
}

// Writes the skill tables with the rows of the hits, and the effect table.
inline void LoadHitTables(const TempFolder& bundle) {
  std::string logic = skilltest::SkillDataText();
  std::string templates = skilltest::SkillTemplateText();
  for (const SLogicRow& row : LogicRows()) {
    std::map<int, std::string> cells = {{0, N(9000 + row.n)}, {25, N(row.knockDown)}, {26, N(row.harmful)},
                                        {33, N(row.func)}};
    if (row.sureHit) cells[18] = "1000";
    for (int s = 0; s < 10; ++s) cells[34 + s] = N(row.slots[static_cast<size_t>(s)]);
    logic += Line(44, cells);
    templates += Line(39, {{0, N(kSkill + row.n)}, {9, "0"}, {25, "0"}, {27, N(9000 + row.n)}});
  }
  // The skills that any damage effect interrupts, intonating 0.5 s.
  for (int fragile : {28, 40, 42}) {
    templates += Line(39, {{0, N(fragile)}, {9, "0"}, {25, "0"}, {27, N(skilltest::kWindLogic)}});
  }
  const auto load = [&bundle](CExcelTextTableClient& table, const std::string& name, const std::string& text) {
    bundle.write(std::string(kDataTableFolder) + name + ".tx_", text);
    table.LoadTableFile((std::string(kDataTableFolder) + name + ".txt").c_str());
  };
  skilltest::LoadSkillTables(bundle);
  load(GetSkillLgcInfoDataTable(), "SkillData", logic);
  load(GetSkillTemplateTable(), "SkillTemplate", templates);
  load(GetSkillEffectTable(), "EffectData", EffectText());
}

}  // namespace hittest
