// One frame in which 100 automatic fighters all search: half monsters and
// half players on a 2048 × 640 map, each running its search state's step
// with a fresh target (the nearest visible enemy within 12 map units, then
// a skill for it); beside one plain scan per unit for its nearest enemy
// among the same points.
#include <benchmark/benchmark.h>

#include "bench/game_combat/CombatField.h"
#include "game/combat/ai/AIStates.h"
#include "game/combat/ai/CAIControl.h"
#include "game/combat/ai/CAIMachine.h"
#include "game/battle/tests/SkillTablesFixture.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/ui/CreateLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kAIUnits = 100;
constexpr float kRadius = 12.0f;

// The units on the program's field for the length of a benchmark.
struct SAISearch {
  SAISearch() {
    SBenchMap& field = CombatField();
    m_strError = field.m_strError;
    if (!m_strError.empty()) return;
    for (int i = 0; i < kAIUnits; ++i) {
      auto* unit = CreateLayer<CSmBattleUnit>();
      unit->SetPersonType(i % 2 ? PERSON_TYPE_MONSTER : PERSON_TYPE_PLAYER);
      unit->setTag(i + 1);
      field.m_pScene->GetPersonLayer()->addChild(unit);
      unit->SetMapPos(gx::GxPoint(0.5f + 15.0f * static_cast<float>(i % 20) / 19, 0.5f + static_cast<float>(i / 20)),
                      false);
      unit->GetSkillDataMng()->AddSkillData(skilltest::Record(skilltest::kArea));
      unit->GetMonsterAttr()->m_nSkillIDs[0] = skilltest::kArea;
      auto control = std::make_unique<CAIControl>(unit);
      control->Reset();
      control->SetCurStateByID(CAIControl::kApproachState);
      m_Searches.push_back(dynamic_cast<CAIAprroach*>(control->GetAIMachine()->GetState(CAIControl::kApproachState)));
      unit->SetAIControl(std::move(control));
      m_Units.push_back(unit);
      m_Points.push_back(unit->GetMapPos());
      m_Monster.push_back(i % 2 != 0);
    }
  }
  ~SAISearch() { SBenchMap::Remove(m_Units); }

  std::vector<CSmBattleUnit*> m_Units;
  std::vector<CAIAprroach*> m_Searches;
  std::vector<gx::GxPoint> m_Points;
  std::vector<bool> m_Monster;
  std::string m_strError;  // why the setup failed; empty when it succeeded
};

void BM_AISearch100Units(benchmark::State& state) {
  SAISearch search;
  if (!search.m_strError.empty()) {
    state.SkipWithError(search.m_strError.c_str());
    return;
  }
  size_t found = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < search.m_Units.size(); ++i) {
      search.m_Units[i]->SetTargetTag(-1);
      search.m_Searches[i]->Enter();
      search.m_Searches[i]->Update(1.0f / 60);
      found += search.m_Units[i]->GetTargetTag() != -1;
    }
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AISearch100Units);

void BM_PlainNearestScan100Units(benchmark::State& state) {
  const SAISearch search;
  const std::vector<gx::GxPoint>& points = search.m_Points;
  size_t found = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < points.size(); ++i) {
      float best = kRadius * kRadius;
      int nearest = -1;
      for (size_t j = 0; j < points.size(); ++j) {
        if (search.m_Monster[j] == search.m_Monster[i]) continue;
        const float dx = points[j].x - points[i].x;
        const float dy = points[j].y - points[i].y;
        const float d2 = dx * dx + dy * dy;
        if (d2 < best) {
          best = d2;
          nearest = static_cast<int>(j);
        }
      }
      found += nearest >= 0;
      benchmark::DoNotOptimize(nearest);
    }
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlainNearestScan100Units);

}  // namespace
