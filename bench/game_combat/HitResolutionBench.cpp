// One frame of field combat: 30 skill bullets land on 40 monsters, each hit
// dealing damage through the engine and raising the attacker's proc, which
// applies a second skill to the target; beside the same 30 HP changes made
// through the engine's ChangeHP alone, and made straight on the attributes.
#include <benchmark/benchmark.h>

#include "bench/game_combat/CombatField.h"
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/tests/HitTables.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/SActFormulaPara.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kHitUnits = 40;
constexpr int kBullets = 30;
constexpr int kDamage = 100;

// The units on the program's field for the length of a benchmark.
struct SField {
  SField() {
    m_strError = m_Map.m_strError;
    if (!m_strError.empty()) return;
    m_pAttacker = m_Map.Place(1, PERSON_TYPE_PLAYER, gx::GxPoint(8, 2.5f));
    // The engine's physical damage: the attack less the least defence of 1.
    m_pAttacker->GetRole().SetAttack(kDamage + 1);
    m_Units = m_Map.PlaceMonsters(kHitUnits, 2);
    // The hit is a normal attack, so the attacker's proc reacts to it.
    g_ActFormulaPara.m_nDefaultAttackSkillID = static_cast<int32_t>(hittest::kHurtSkill);
    m_ProcRow.m_nID = 8700;
    m_ProcRow.m_nEffectKind = 103;
    m_ProcRow.m_Values14To18[1] = 0;  // kept when the attacker's harmful skill lands
    m_ProcRow.m_Funcs[0] = hittest::Pair(100, 0);
    m_ProcRow.m_Funcs[4] = hittest::Pair(static_cast<int>(hittest::kOtherMarkSkill), 0);
    m_ProcRow.m_Funcs[5] = hittest::Pair(1, 0);
    m_ProcRow.m_Funcs[6] = hittest::Pair(1, 0);
    SBattleUnitBuffer_SwordSoul proc;
    proc.m_BufferID = 8700;
    proc.m_pEffectInfo = &m_ProcRow;
    proc.m_Level = 1;
    m_pAttacker->GetBufferList().push_back(proc);
    m_pAttacker->SetAttachStateFlag(CSmBattleUnit::AttachFlagOfBufferType(103));
    SSkillDataInfo_SwardSoul record;
    record.m_SkillID = hittest::kHurtSkill;
    record.m_Stage = 1;
    record.m_SkillLevel = 3;
    m_pSkill = CGLSkillData_SwardSoul::Create(record);
    if (!m_pSkill || !m_pSkill->GetLgcData()) m_strError = "the hit tables did not load";
  }
  ~SField() {
    g_ActFormulaPara.m_nDefaultAttackSkillID = 0;
    SBenchMap::Remove(m_Units);
    SBenchMap::Remove({m_pAttacker});
  }
  // Every unit back to full HP and standing, and the damage numbers put
  // away, outside the measured time.
  void Heal(benchmark::State& state) {
    state.PauseTiming();
    gx::GxDirector::sharedDirector()->getScheduler()->update(1.0f);
    m_Map.PutAwayNumbers();
    SBenchMap::Revive(m_Units);
    state.ResumeTiming();
  }

  SBenchMap& m_Map = CombatField();
  CSmBattleUnit* m_pAttacker = nullptr;
  std::vector<CSmBattleUnit*> m_Units;
  SSkillEffectInfo m_ProcRow;
  std::unique_ptr<CGLSkillData_SwardSoul> m_pSkill;
  std::string m_strError;  // why the setup failed; empty when it succeeded
};

void BM_BulletsWithProcsLand(benchmark::State& state) {
  SField field;
  if (!field.m_strError.empty()) {
    state.SkipWithError(field.m_strError.c_str());
    return;
  }
  BattleUnitSkillCommonManager& engine = GetBattleUnitSkillCommonManager();
  size_t next = 0;
  for (auto _ : state) {
    field.Heal(state);
    for (int i = 0; i < kBullets; ++i) {
      engine.PushHitFactor(1.0f);
      engine.ApplySkillToTarget(field.m_pAttacker, field.m_pSkill.get(), field.m_Units[next++ % kHitUnits], 0, 0);
    }
  }
}
BENCHMARK(BM_BulletsWithProcsLand);

void BM_EngineHpChanges(benchmark::State& state) {
  SField field;
  BattleUnitSkillCommonManager& engine = GetBattleUnitSkillCommonManager();
  size_t next = 0;
  for (auto _ : state) {
    field.Heal(state);
    for (int i = 0; i < kBullets; ++i) {
      engine.ChangeHP(-kDamage, &field.m_Units[next++ % kHitUnits]->GetRole(), 0, &field.m_pAttacker->GetRole());
    }
  }
}
BENCHMARK(BM_EngineHpChanges);

void BM_PlainHpChanges(benchmark::State& state) {
  SField field;
  size_t next = 0;
  for (auto _ : state) {
    field.Heal(state);
    for (int i = 0; i < kBullets; ++i) field.m_Units[next++ % kHitUnits]->GetRole().ChangePlayerHP(-kDamage);
  }
}
BENCHMARK(BM_PlainHpChanges);

}  // namespace
