#pragma once

// The skill engine's stage with the tables of hits (HitTables.h) and
// doubles that record buffer application, damage (each type-0 effect takes
// its kind 0 of HP through the engine), the HUD's and the mission scene's
// side. The attacker (tag 1, a player) and the target (tag 2, a
// monster) stand on the map with 1000 HP each.

#include "game/combat/skill/SSkillLgcPara.h"
#include "game/combat/skill/SkillEffectHooks.h"
#include "game/combat/tests/HitTables.h"
#include "game/combat/tests/SkillEngineStage.h"
#include "game/battle/tests/TipResources.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/SActFormulaPara.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/scene/CSmScene.h"

#include <string>
#include <vector>

namespace hittest {

// Buffer application as "unit:buffer" (":level" when not the skills' 3).
class CRecordingUnitHooks : public CCombatUnitHooks {
 public:
  void AddBuffer(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override {
    std::string call = std::to_string(unit.GetCRID()) + ":" + std::to_string(buffer.m_BufferID);
    if (buffer.m_Level != 3) call += ":" + std::to_string(buffer.m_Level);
    m_Buffers.push_back(call);
  }
  std::vector<std::string> m_Buffers;
};

// Damage: each type-0 effect notes whether its target was hit once already
// in the cast, marks it, takes kind 0 of HP and fills the physical record.
class CRecordingEffectHooks : public CSkillEffectHooks {
 public:
  int EffectFunc_Damage(SSkillLgcPara& para, SSkillLgcEffect_Out& out) override {
    BattleUnitSkillCommonManager& engine = GetBattleUnitSkillCommonManager();
    const uint32_t target = para.m_pTarget->GetCRID();
    m_HitOnceSeen.push_back(engine.IsHitOnce(target));
    engine.MarkHitOnce(target);
    const int amount = para.m_pEffect->m_Funcs[0].m_nFuncID;
    engine.ChangeHP(-amount, &para.m_pTarget->GetRole(), 0, &para.m_pAttacker->GetRole());
    out.m_pPhysical->m_nKind = 3;
    out.m_pPhysical->m_nValue = amount;
    return 1;
  }
  int EffectFunc_AreaDamage(SSkillLgcPara& para, SSkillLgcEffect_Out&) override {
    m_Calls.push_back("area " + std::to_string(para.m_pTarget->GetCRID()));
    return 1;
  }
  bool IsBufferTickAllowed() override { return true; }
  int OnBufferTick(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override {
    m_Calls.push_back("tick " + std::to_string(unit.GetCRID()) + ":" + std::to_string(buffer.m_BufferID));
    return 1;
  }
  void RemoveBufferWork(int type, CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul&) override {
    m_Calls.push_back("undo " + std::to_string(type) + " " + std::to_string(unit.GetCRID()));
  }
  void OnWaveMonsterDead(uint32_t refreshId) override { m_Calls.push_back("wave " + std::to_string(refreshId)); }
  bool IsDeadWar() override { return m_bDeadWar; }
  std::vector<bool> m_HitOnceSeen;
  std::vector<std::string> m_Calls;
  bool m_bDeadWar = false;
};

// The HUD's side of HP changes and the running mission.
class CHitSceneHooks : public CLoadingDouble {
 public:
  int GetMissionID() override { return m_nMission; }
  void OnFieldHpChanged(uint32_t target, uint32_t attacker) override {
    m_Hud.push_back(std::to_string(target) + "<" + std::to_string(static_cast<int32_t>(attacker)));
  }
  int m_nMission = 7;
  std::vector<std::string> m_Hud;
};

}  // namespace hittest

class HitStage : public SkillEngineStage {
 protected:
  void SetUp() override {
    WriteTipResources(m_Bundle);
    SkillEngineStage::SetUp();
    hittest::LoadHitTables(m_Bundle);
    ASSERT_NE(FindSkillEffectInfo(hittest::kHurt), nullptr);
    SetBattleUnitHooks(&m_Units);
    SetSkillEffectHooks(&m_Effects);
    SetSceneHooks(&m_SceneHooks);
    SetSkillHitResolver(nullptr);  // the engine's
    m_pAttacker = Fighter(1, PERSON_TYPE_PLAYER, 2, 2);
    m_pTarget = Fighter(2, PERSON_TYPE_MONSTER, 3, 2);
  }
  void TearDown() override {
    g_ActFormulaPara.m_nDefaultAttackSkillID = 0;
    GetBattleUnitSkillCommonManager().ClearHitOnce();
    SetSceneHooks(&m_Hooks);
    SetSkillEffectHooks(nullptr);
    GetSkillEffectTable().Clear();
    SkillEngineStage::TearDown();
  }

  // A unit with 1000 HP whose attack data carries its tag.
  enginetest::CUnit* Fighter(int tag, enum_person_type type, float x, float y) {
    enginetest::CUnit* unit = Unit(tag, type, x, y);
    unit->GetRole().m_nObjID = static_cast<uint32_t>(tag);
    unit->SetMaxHP(1000);
    unit->SetHp(1000);
    return unit;
  }
  // A skill of the hit tables at level 3.
  static std::unique_ptr<CGLSkillData_SwardSoul> HitSkill(uint32_t id) {
    return CGLSkillData_SwardSoul::Create(skilltest::Record(id));
  }
  // A bullet of the skill lands: its hit value pushed, then the hit.
  void Land(uint32_t skill, CSmBattleUnit* attacker, CSmBattleUnit* target, uint8_t alt = 0) {
    const std::unique_ptr<CGLSkillData_SwardSoul> data = HitSkill(skill);
    Engine().PushHitFactor(1.5f);
    Engine().ApplySkillToTarget(attacker, data.get(), target, 0, alt);
  }
  // A buffer put straight into a unit's list, with the flag of its type.
  static void Carry(CSmBattleUnit* unit, int id, int count = 1, uint8_t level = 1) {
    for (int i = 0; i < count; ++i) {
      SBattleUnitBuffer_SwordSoul buffer;
      buffer.m_BufferID = static_cast<uint32_t>(id);
      buffer.m_pEffectInfo = FindSkillEffectInfo(static_cast<uint32_t>(id));
      buffer.m_Level = level;
      unit->GetBufferList().push_back(buffer);
      const int flag = CSmBattleUnit::AttachFlagOfBufferType(buffer.m_pEffectInfo->m_nEffectKind);
      if (flag >= 0) unit->SetAttachStateFlag(flag);
    }
  }
  // "unit:buffer" for slot n's mark.
  static std::string MarkOn(int unit, int slot, int level = 3) {
    std::string call = std::to_string(unit) + ":" + std::to_string(hittest::kMark + slot);
    return level == 3 ? call : call + ":" + std::to_string(level);
  }

  hittest::CRecordingUnitHooks m_Units;
  hittest::CRecordingEffectHooks m_Effects;
  hittest::CHitSceneHooks m_SceneHooks;
  enginetest::CUnit* m_pAttacker = nullptr;
  enginetest::CUnit* m_pTarget = nullptr;
};
