/*
 * Starts skills on battle units from three sides: a unit's own request, a start reported by the
 * game server, and the next attack of a combo. The first two end in the same start step, which
 * fills the attack data, plays the presentation and records the wind-up. That record is also what
 * makes a later request queue up instead of starting. The combo path goes through the request and
 * so obeys its checks.
 */
#include "game/combat/skill/UnitSkillUse.h"

#include "game/combat/ai/CAIControl.h"
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/CClientSkillSystem.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"

namespace {

constexpr int kFlagNoSkill = 20;
constexpr int kFlagHeld = 48;
constexpr int kFlagFrozen = 52;

// The attack data takes the skill, its presentation plays and its wind-up
// starts.
void StartSkill(CSmBattleUnit& unit, const CGLSkillData_SwardSoul& skill) {
  unit.GetAttackData().m_SkillID = skill.GetSkillID();
  unit.PlaySkillPresent();
  const SSkillPresentInfo* present = skill.GetSkillExcelData()->GetPresentInfo();
  // Without a presentation row the wind-up is 0, but the entry is still made, so the unit counts
  // as busy for the next request.
  unit.GetIntonatingSkills()[skill.GetSkillID()] = present ? present->m_fWindUpTime : 0.0f;
}

}  // namespace

bool RequestUseSkill(CSmBattleUnit& unit, uint32_t id) {
  if (unit.IsHaveAttachStateFlag(kFlagNoSkill)) return false;
  if (unit.GetPosControl().IsOpen(0)) return false;
  // Runs before the later checks, so even a request refused below ends the win state.
  if (unit.GetRoleBigState() == BIG_STATE_WIN) unit.SetRoleBigState(BIG_STATE_NORMAL);
  auto& intonating = unit.GetIntonatingSkills();
  if (intonating.size() >= 2) return false;
  // With one skill winding up, a first request is queued and a second is refused until the queue
  // empties.
  if (intonating.size() == 1 || unit.GetCastReadySkills().size() == 1) {
    auto& queued = unit.GetQueuedSkills();
    if (!queued.empty()) return false;
    queued[id] = 0;
    return true;
  }
  // Tested after the queue branch: these two flags stop an immediate start, not queuing.
  if (unit.IsHaveAttachStateFlag(kFlagHeld) || unit.IsHaveAttachStateFlag(kFlagFrozen)) return false;
  unit.SetCurSkill(id);
  // A skill the unit lacks, or one the engine refuses, starts nothing but
  // still answers true: the request was dealt with, and callers count it
  // (combo, cool-down sweep, the AI's attack). A skill the manager holds
  // always has its table row.
  CGLSkillData_SwardSoul* skill = unit.GetSkillDataMng()->GetSkillData(id);
  if (!skill) {
    unit.SetCurSkill(UINT32_MAX);
    return true;
  }
  const int check = GetBattleUnitSkillCommonManager().CanUseSkill(&unit, id, skill, false, false);
  // A running cool-down does not hold the cast back.
  if (check != 1 && check != -948 && check != -949 && check != -899) {
    unit.OnUseSkillFaild(check);
    unit.SetCurSkill(UINT32_MAX);
    return true;
  }
  StartSkill(unit, *skill);
  const CSmScene* scene = GetScene();
  if (scene && scene->GetSelfPlayer() == &unit && scene->IsNeedSyncBattleInfo()) {
    SNewSync_UseSkill use;
    use.m_ObjID = unit.GetCRID();
    // Reads the id StartSkill has just stored, so the message must be built after it.
    use.m_SkillID = unit.GetAttackData().m_SkillID;
    use.m_Dir = static_cast<uint8_t>(unit.GetPersonDir());
    SendMsgClientToGameServer(NMSG_C_GS_SYNC_UseSkill, use, false);
  }
  return true;
}

// Applies none of RequestUseSkill's flag, queue or engine checks; if the skill is lacking, the new
// direction still stays.
void StartSyncedSkill(CSmBattleUnit& unit, const SNewSync_UseSkill& use) {
  unit.SetPersonDir(use.m_Dir);
  unit.SetCurSkill(use.m_SkillID);
  CGLSkillData_SwardSoul* skill = unit.GetSkillDataMng()->GetSkillData(use.m_SkillID);
  if (!skill) {
    unit.SetCurSkill(UINT32_MAX);
    return;
  }
  StartSkill(unit, *skill);
}

void ChainComboAttack(CSmBattleUnit& unit, uint32_t readySkill) {
  const int profession = unit.GetProfession();
  if (!CClientSkillSystem::IsComboSkill(profession, readySkill) || unit.IsComboOver(profession)) return;
  CSmBattleUnit* target = unit.GetTargetUnit();
  if (!target || target->GetRoleBigState() == BIG_STATE_DEAD || target->GetRoleBigState() == BIG_STATE_KNOCKED) {
    return;
  }
  int diff = 0;
  if (!IsSkillInAIRange(&unit, readySkill, target, diff)) return;
  unit.SetPersonDir(unit.GetMapPos().x <= target->GetMapPos().x ? 1 : 0);
  // True also covers a queued or engine-refused skill, so the combo advances then too. The reach
  // test and the sweep use readySkill, while the request takes the next combo skill, read before
  // AdvanceCombo.
  if (RequestUseSkill(unit, unit.GetComboSkill(profession))) {
    unit.AdvanceCombo();
    GetClientSkillSystem().StartSkillButtonCoolDown(&unit, readySkill);
  }
}
