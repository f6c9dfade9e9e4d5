#pragma once

// Effect rows of buffer application and effect damage (kept in the one
// effect table of the hit tables), their display row and the growth rows
// they read.

#include "game/battle/tests/SkillTablesFixture.h"
#include "game/data/CAttrGrowthTable.h"
#include "game/data/CSkillEffectShapeTable.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace buffertest {

using skilltest::Line;
using skilltest::N;

constexpr int kDisplay = 8290;  // a display row that shows nothing

constexpr int kStackTwo = 8201;      // type 133, stack limit 2
constexpr int kStackAny = 8202;      // type 133, no limit
constexpr int kOnDead = 8203;        // type 135
constexpr int kOnDeadRefused = 8204;  // type 135, refused on a dead unit
constexpr int kRefusedType = 8205;   // type 121
constexpr int kAttackAdd = 8206;     // type 100: growth 200 (AP column 2) × 50 %
constexpr int kAttackForGood = 8207;  // as kAttackAdd, duration 0
constexpr int kAttackMul = 8208;     // type 101: growth 3 (AP column 3) × 50 % = 1.5
constexpr int kAttackZero = 8209;    // type 101: factor 0
constexpr int kAttackThird = 8210;   // type 101: growth 1 (AP column 4) × 33 % = 0.33
constexpr int kPoison = 8211;        // type 102, harmful: -50 HP a second for 3 s
constexpr int kHeal = 8212;          // type 102, harmless: +30 HP a second
constexpr int kAura = 8213;          // type 129: fire, flat 10 + 5/level, 50 % + 10 %/level of the stored value
constexpr int kGroundBullets = 8214;  // type 172 with the area skill: radius 3, 5 units
constexpr int kFlyingBullets = 8215;  // type 172 with the flying skill
constexpr int kPull = 8216;          // type 165 with the area skill: radius 3, 5 units
constexpr int kDoubleProc = 8217;    // type 130: always, a double strike
constexpr int kFireProc = 8218;      // type 130: always, fire with base 0, flat 40 + 10/level
constexpr int kCounterNever = 8219;  // type 127, chance 0: physical, 100 % + 10
constexpr int kCounterAlways = 8220;  // chance 100
constexpr int kCounterFire = 8221;   // chance 100, fire only, 100 %
constexpr int kCounterStops = 8222;  // chance 100, a first group of kind -1
constexpr int kPlace = 8223;        // type 107, keeps the place
constexpr int kType114 = 8224;
constexpr int kType162 = 8225;
constexpr int kAreaDamage = 8230;          // + k: type 1 of damage kind k (0 to 16)
constexpr int kRevival = 608700;     // the revival buffer
constexpr int kValueCarrier = 902110;  // type 133: the buffer that carries a pair of values

struct SRow {
  int id, type, category;
  float duration, interval;
  int stack;
  int refuseOnDead;
  std::vector<std::pair<int, float>> pairs;
};

inline std::vector<SRow> Rows() {
  std::vector<SRow> rows = {
      {kStackTwo, 133, 1, 5, 0, 2, 0, {}},
      {kStackAny, 133, 1, 5, 0, 0, 0, {}},
      {kOnDead, 135, 1, 5, 0, 0, 0, {}},
      {kOnDeadRefused, 135, 1, 5, 0, 0, 1, {}},
      {kRefusedType, 121, 1, 5, 0, 0, 0, {}},
      {kAttackAdd, 100, 1, 5, 0, 0, 0, {{1, 0}, {2, 50}}},
      {kAttackForGood, 100, 1, 0, 0, 0, 0, {{1, 0}, {2, 50}}},
      {kAttackMul, 101, 1, 5, 0, 0, 0, {{1, 0}, {3, 50}}},
      {kAttackZero, 101, 1, 5, 0, 0, 0, {{1, 0}, {3, 0}}},
      {kAttackThird, 101, 1, 5, 0, 0, 0, {{1, 0}, {4, 33}}},
      {kPoison, 102, 600, 3, 1, 0, 0, {{0, 0}, {-50, 0}}},
      {kHeal, 102, 1, 3, 1, 0, 0, {{0, 0}, {30, 0}}},
      {kAura, 129, 600, 5, 1, 0, 0, {{9, 0}, {10, 5}, {50, 0.1f}, {3, 0}, {5, 0}}},
      {kGroundBullets, 172, 600, 5, 1, 0, 0, {{skilltest::kArea, 0}, {0, 6}, {5, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {kFlyingBullets, 172, 600, 5, 1, 0, 0, {{skilltest::kFly, 0}, {0, 6}, {5, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {kPull, 165, 600, 5, 1, 0, 0, {{skilltest::kArea, 0}, {6, 6}, {5, 0}, {1, 0}}},
      {kDoubleProc, 130, 1, 5, 0, 0, 0, {{100, 0}, {6, 0}}},
      {kFireProc, 130, 1, 5, 0, 0, 0, {{100, 0}, {9, 0}, {40, 10}, {0, 0}}},
      {kCounterNever, 127, 1, 5, 0, 0, 0, {{0, 0}, {6, 0}, {10, 0}, {100, 0}}},
      {kCounterAlways, 127, 1, 5, 0, 0, 0, {{100, 0}, {6, 0}, {10, 0}, {100, 0}}},
      {kCounterFire, 127, 1, 5, 0, 0, 0, {{100, 0}, {2, 0}, {0, 0}, {100, 0}}},
      {kCounterStops, 127, 1, 5, 0, 0, 0, {{100, 0}, {-1, 0}, {0, 0}, {0, 0}, {6, 0}, {10, 0}, {100, 0}}},
      {kPlace, 107, 1, 5, 0, 0, 0, {{1, 0}}},
      {kType114, 114, 1, 5, 0, 0, 0, {{1, 0}, {2, 50}}},
      {kType162, 162, 1, 5, 0, 0, 0, {{1, 0}, {2, 50}}},
      {kValueCarrier, 133, 1, 5, 0, 0, 0, {}},
  };
  for (int k = 0; k <= 16; ++k) rows.push_back({kAreaDamage + k, 1, 600, 0, 0, 0, 0, {{k, 0}, {50, 0}, {100, 0}, {2, 0}, {5, 0}}});
  return rows;
}

inline std::string EffectText() {
  std::string text;
  for (const SRow& row : Rows()) {
    std::map<int, std::string> cells = {{0, N(row.id)},           {4, N(kDisplay)},  {5, N(row.category)},
                                        {7, N(row.stack)},        {9, std::to_string(row.duration)},
                                        {10, std::to_string(row.interval)},          {13, N(row.refuseOnDead)},
                                        {15, "0"},                {21, "-1"},        {22, "-1"},
                                        {24, N(row.type)}};
    for (size_t k = 0; k < row.pairs.size(); ++k) {
      cells[25 + 2 * static_cast<int>(k)] = N(row.pairs[k].first);
      cells[26 + 2 * static_cast<int>(k)] = std::to_string(row.pairs[k].second);
    }
    text += Line(45, cells);
  }
  return text;
}

// The display row, and AP growth at level 1: column 2 200, 3 3, 4 1.
inline void LoadBufferTables(const TempFolder& bundle) {
  const auto load = [&bundle](CExcelTextTableClient& table, const std::string& name, const std::string& text) {
    bundle.write(std::string(kDataTableFolder) + name + ".tx_", text);
    table.LoadTableFile((std::string(kDataTableFolder) + name + ".txt").c_str());
  };
  load(GetSkillEffectShapeTable(), "EffectDataShape",
       Line(26, {{0, N(kDisplay)}, {7, "-1"}, {8, "-1"}, {9, "-1"}, {10, "-1"}, {17, "-1"}, {21, "-1"}}));
  load(GetAttrGrowthTable_AP(), "AttrGrowth_AP", Line(11, {{0, "1"}, {3, "200"}, {4, "3"}, {5, "1"}}));
}

inline void ClearBufferTables() {
  GetSkillEffectShapeTable().Clear();
  GetAttrGrowthTable_AP().Clear();
}

}  // namespace buffertest
