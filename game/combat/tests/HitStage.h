#pragma once

// The skill engine's stage with the tables of hits (HitTables.h) and
// doubles that record buffer application, the HUD's and the mission scene's
// side. The attacker (tag 1, a player) and the target (tag 2, a monster)
// stand on the map with 1000 HP each; the attacker's attack is 101, so that
// a type-0 effect it lands takes 100 HP of a unit of the stage (the least
// defence counts as 1, and the formula parameters spread no damage).

#include "game/combat/skill/SSkillLgcPara.h"
#include "game/combat/tests/HitTables.h"
#include "game/combat/tests/SilentCombatLink.h"
#include "game/combat/tests/SkillEngineStage.h"
#include "game/battle/tests/TipResources.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/SActFormulaPara.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmNpcSummon.h"

#include <string>
#include <vector>

namespace hittest {

// Buffer application as "unit:buffer" (":level" when not the skills' 3);
// the mission scene: its kind, and the deaths of its wave monsters as
// "wave <refresh row>".
class CRecordingUnitHooks : public CSilentCombatLink {
 public:
  void AddBuffer(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override {
    std::string call = std::to_string(unit.GetCRID()) + ":" + std::to_string(buffer.m_BufferID);
    if (buffer.m_Level != 3) call += ":" + std::to_string(buffer.m_Level);
    m_Buffers.push_back(call);
  }
  int GetMissionType() override { return m_nMissionType; }
  void OnWaveMonsterDead(uint32_t refreshId) override { m_Mission.push_back("wave " + std::to_string(refreshId)); }
  // A summon as the mission scene makes one: a figure on the person layer.
  CSmNpcSummon* CreateSummon(int monsterId, int level) override {
    m_Mission.push_back("summon " + std::to_string(monsterId) + " at level " + std::to_string(level));
    CSmScene* scene = GetScene();
    if (!scene || !scene->GetPersonLayer()) return nullptr;
    CSmNpcSummon* summon = CSmNpcSummon::create();
    summon->SetPersonType(PERSON_TYPE_NPC_SUMMON);
    scene->GetPersonLayer()->addChild(summon);
    m_Summons.push_back(summon);
    return summon;
  }
  std::vector<std::string> m_Buffers;
  std::vector<std::string> m_Mission;
  std::vector<CSmNpcSummon*> m_Summons;
  int m_nMissionType = 0;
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
    SetSceneHooks(&m_SceneHooks);
    SetSkillHitResolver(nullptr);  // the engine's
    m_fDamageSpread = gFormulaPara_Orlyx.m_Coefficients[2];
    gFormulaPara_Orlyx.m_Coefficients[2] = 0;
    m_pAttacker = Fighter(1, PERSON_TYPE_PLAYER, 2, 2);
    m_pAttacker->GetRole().SetAttack(101);
    m_pTarget = Fighter(2, PERSON_TYPE_MONSTER, 3, 2);
  }
  void TearDown() override {
    g_ActFormulaPara.m_nDefaultAttackSkillID = 0;
    gFormulaPara_Orlyx.m_Coefficients[2] = m_fDamageSpread;
    GetBattleUnitSkillCommonManager().ClearHitOnce();
    SetSceneHooks(&m_Hooks);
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
  hittest::CHitSceneHooks m_SceneHooks;
  float m_fDamageSpread = 0;
  enginetest::CUnit* m_pAttacker = nullptr;
  enginetest::CUnit* m_pTarget = nullptr;
};
