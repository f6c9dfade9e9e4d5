// One frame of area searches: 100 battle units on a 2048 × 640 map, half
// monsters and half players, each collecting the enemies of a full-circle
// area skill around itself through the skill engine; beside a plain loop
// measuring the same 100 × 100 distances.
#include <benchmark/benchmark.h>

#include "bench/game_combat/CombatField.h"
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/battle/tests/SkillTablesFixture.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/ui/CreateLayer.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kAreaUnits = 100;

// The units on the program's field for the length of a benchmark.
struct SAreaSearch {
  SAreaSearch() {
    SBenchMap& field = CombatField();
    m_strError = field.m_strError;
    if (!m_strError.empty()) return;
    // Spread evenly over the 16 × 5 map units, facing alternately.
    for (int i = 0; i < kAreaUnits; ++i) {
      auto* unit = CreateLayer<CSmBattleUnit>();
      unit->SetPersonType(i % 2 ? PERSON_TYPE_MONSTER : PERSON_TYPE_PLAYER);
      unit->SetPersonDir(i % 2);
      unit->setTag(i + 1);
      field.m_pScene->GetPersonLayer()->addChild(unit);
      unit->SetMapPos(gx::GxPoint(0.5f + 15.0f * static_cast<float>(i % 20) / 19, 0.5f + static_cast<float>(i / 20)),
                      false);
      unit->GetSkillDataMng()->AddSkillData(skilltest::Record(skilltest::kArea));
      m_Units.push_back(unit);
      m_Points.push_back(unit->GetMapPos());
    }
    const CGLSkillData_SwardSoul* skill = m_Units.front()->GetSkillDataMng()->GetSkillData(skilltest::kArea);
    if (!skill || !skill->GetLgcData()) m_strError = "the skill tables did not load";
  }
  ~SAreaSearch() { SBenchMap::Remove(m_Units); }

  std::vector<CSmBattleUnit*> m_Units;
  std::vector<gx::GxPoint> m_Points;
  std::string m_strError;  // why the setup failed; empty when it succeeded
};

void BM_AreaSearches100Units(benchmark::State& state) {
  SAreaSearch search;
  if (!search.m_strError.empty()) {
    state.SkipWithError(search.m_strError.c_str());
    return;
  }
  BattleUnitSkillCommonManager& engine = GetBattleUnitSkillCommonManager();
  BattleUnitSkillCommonManager::UnitList targets;
  size_t found = 0;
  for (auto _ : state) {
    for (CSmBattleUnit* unit : search.m_Units) {
      CGLSkillData_SwardSoul* skill = unit->GetSkillDataMng()->GetSkillData(skilltest::kArea);
      gx::GxPoint centre = unit->GetMapPos();
      engine.CollectAreaTargets(unit, skill, centre, targets);
      found += targets.size();
    }
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AreaSearches100Units);

void BM_PlainDistanceLoop100Units(benchmark::State& state) {
  const SAreaSearch search;
  const std::vector<gx::GxPoint>& points = search.m_Points;
  std::vector<const gx::GxPoint*> targets;
  size_t found = 0;
  for (auto _ : state) {
    for (const gx::GxPoint& from : points) {
      targets.clear();
      for (const gx::GxPoint& to : points) {
        if (std::hypot(to.x - from.x, to.y - from.y) <= 3.0f) targets.push_back(&to);
      }
      found += targets.size();
    }
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlainDistanceLoop100Units);

}  // namespace
