// One frame of 40 battle units' timers: each unit's skill manager with four
// cooling skills, and 150 buffers spread over the units, through the units'
// own steps; beside a plain loop over the same 310 timers.
#include <benchmark/benchmark.h>

#include "bench/game_combat/CombatField.h"
#include "game/combat/skill/CCombatUnitLink.h"
#include "game/combat/tests/BufferTables.h"
#include "game/battle/tests/SkillTablesFixture.h"
#include "game/combat/tests/SilentCombatLink.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/ui/CreateLayer.h"

#include <vector>

namespace {

constexpr int kTimerUnits = 40;
constexpr int kSkillsPerUnit = 4;
constexpr int kTimerBuffers = 150;
constexpr float kTimerFrame = 1.0f / 30;
// Four skills of the program's tables, and a buffer that lasts for ever
// without ticks or display effects.
constexpr uint32_t kTimerSkills[kSkillsPerUnit] = {skilltest::kSure, skilltest::kNever, skilltest::kPlain,
                                                   skilltest::kArea};
constexpr uint32_t kBuffer = buffertest::kAttackForGood;
constexpr float kLongCoolDown = 1000000;

// Skills cooling for far longer than the run and buffers that never end, on
// units off the map: every frame does the same work.
struct SUnitTimers {
  SUnitTimers() {
    if (!CombatField().m_strError.empty()) return;
    for (int u = 0; u < kTimerUnits; ++u) {
      auto* unit = CreateLayer<CSmBattleUnit>();
      unit->retain();
      m_Units.push_back(unit);
      CGLSkillDataMng_SwardSoul* mng = unit->GetSkillDataMng();
      for (uint32_t skill : kTimerSkills) {
        if (mng->AddSkillByID(skill, 1) != 1) return;
        mng->GetSkillData(skill)->StartCoolDown(1);
        mng->GetSkillData(skill)->GetSkillDataInfo().m_fCoolDownLeft = kLongCoolDown;
      }
    }
    for (int b = 0; b < kTimerBuffers; ++b) m_Units[b % kTimerUnits]->AddBufferByID(kBuffer);
    m_Plain.assign(kTimerUnits * kSkillsPerUnit + kTimerBuffers, kLongCoolDown);
    size_t buffers = 0;
    for (CSmBattleUnit* unit : m_Units) buffers += unit->GetBufferList().size();
    m_bReady = buffers == kTimerBuffers;
  }
  ~SUnitTimers() {
    for (CSmBattleUnit* unit : m_Units) unit->release();
  }

  std::vector<CSmBattleUnit*> m_Units;
  std::vector<float> m_Plain;
  bool m_bReady = false;  // every skill learnt and every buffer added
};

void BM_UnitSkillsAndBuffers(benchmark::State& state) {
  SUnitTimers timers;
  if (!timers.m_bReady) {
    state.SkipWithError("the skill and effect tables did not load");
    return;
  }
  CSilentCombatLink hooks;
  for (auto _ : state) {
    for (CSmBattleUnit* unit : timers.m_Units) {
      hooks.UpdateSkillMng(*unit, kTimerFrame);
      unit->UpdateBuffers(kTimerFrame);
    }
  }
  benchmark::DoNotOptimize(timers.m_Units.front()->GetBufferList().front().m_fElapsed);
}
BENCHMARK(BM_UnitSkillsAndBuffers);

void BM_PlainTimerLoop(benchmark::State& state) {
  SUnitTimers timers;
  std::vector<float>& plain = timers.m_Plain;
  for (auto _ : state) {
    for (float& left : plain) {
      left -= kTimerFrame;
      if (left < 0) left = kLongCoolDown;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainTimerLoop);

}  // namespace
