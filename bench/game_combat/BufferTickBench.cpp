// One frame of lasting buffers: 150 buffers (HP over time and auras, each
// ticking once a frame and changing one unit's HP) on 40 monsters run by
// their units' buffer step through the skill engine; beside the same 150 HP
// changes made straight on the attributes.
#include <benchmark/benchmark.h>

#include "bench/game_combat/CombatField.h"
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/CCombatUnitLink.h"
#include "game/combat/tests/HitTables.h"
#include "game/combat/tests/SilentCombatLink.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

#include <string>
#include <vector>

namespace {

constexpr int kTickUnits = 40;
constexpr int kTickBuffers = 150;
constexpr int kAuras = 40;  // the rest take HP over time
constexpr float kTickFrame = 0.002f;

// The units on the program's field for the length of a benchmark.
struct STickField {
  STickField() {
    m_strError = m_Map.m_strError;
    if (!m_strError.empty()) return;
    m_pCaster = m_Map.Place(1, PERSON_TYPE_PLAYER, gx::GxPoint(8, 2.5f));
    m_Units = m_Map.PlaceMonsters(kTickUnits, 2);
    m_Units.push_back(m_pCaster);
    // Harmful rows that never end and tick at every frame: 1 HP over time,
    // and an aura of 1 fire damage on the nearest enemy of the caster.
    for (SSkillEffectInfo* row : {&m_Poison, &m_Aura}) {
      row->m_nCategory = 600;
      row->m_fDuration = 0;
      row->m_fTickInterval = kTickFrame / 2;
    }
    m_Poison.m_nID = 8800;
    m_Poison.m_nEffectKind = 102;
    m_Poison.m_Funcs[0] = hittest::Pair(0, 0);
    m_Poison.m_Funcs[1] = hittest::Pair(-1, 0);
    m_Aura.m_nID = 8801;
    m_Aura.m_nEffectKind = 129;
    m_Aura.m_Funcs[0] = hittest::Pair(9, 0);
    m_Aura.m_Funcs[1] = hittest::Pair(1, 0);
    m_Aura.m_Funcs[2] = hittest::Pair(0, 0);
    m_Aura.m_Funcs[3] = hittest::Pair(2, 0);
    m_Aura.m_Funcs[4] = hittest::Pair(1, 0);
    for (int i = 0; i < kTickBuffers; ++i) {
      const SSkillEffectInfo& row = i < kAuras ? m_Aura : m_Poison;
      SBattleUnitBuffer_SwordSoul buffer;
      buffer.m_BufferID = static_cast<uint32_t>(row.m_nID);
      buffer.m_pEffectInfo = &row;
      buffer.m_Level = 1;
      buffer.m_CasterID = 1;
      m_Units[static_cast<size_t>(i % kTickUnits)]->GetBufferList().push_back(buffer);
    }
  }
  ~STickField() { SBenchMap::Remove(m_Units); }
  // Every unit back to full HP, its numbers run out (2 s) and hidden for
  // reuse, outside the measured time.
  void Heal(benchmark::State& state) {
    state.PauseTiming();
    for (int step = 0; step < 3; ++step) gx::GxDirector::sharedDirector()->getScheduler()->update(1.5f);
    m_Map.PutAwayNumbers();
    SBenchMap::Revive(m_Units);
    state.ResumeTiming();
  }

  SBenchMap& m_Map = CombatField();
  CSmBattleUnit* m_pCaster = nullptr;
  std::vector<CSmBattleUnit*> m_Units;  // the monsters, then the caster
  SSkillEffectInfo m_Poison;
  SSkillEffectInfo m_Aura;
  CSilentCombatLink m_UnitHooks;
  std::string m_strError;  // why the setup failed; empty when it succeeded
};

void BM_LastingBuffersTick(benchmark::State& state) {
  STickField field;
  if (!field.m_strError.empty()) {
    state.SkipWithError(field.m_strError.c_str());
    return;
  }
  // The hooks serve this run only, as the units do.
  SetBattleUnitHooks(&field.m_UnitHooks);
  for (auto _ : state) {
    field.Heal(state);
    for (int i = 0; i < kTickUnits; ++i) field.m_Units[static_cast<size_t>(i)]->UpdateBuffers(kTickFrame);
  }
  SetBattleUnitHooks(nullptr);
}
BENCHMARK(BM_LastingBuffersTick);

void BM_DirectHpChanges(benchmark::State& state) {
  STickField field;
  size_t next = 0;
  for (auto _ : state) {
    field.Heal(state);
    for (int i = 0; i < kTickBuffers; ++i) field.m_Units[next++ % kTickUnits]->GetRole().ChangePlayerHP(-1);
  }
}
BENCHMARK(BM_DirectHpChanges);

}  // namespace
