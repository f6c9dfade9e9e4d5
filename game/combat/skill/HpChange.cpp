// Every HP change of field combat: the immunity of flag 35, the limit to the
// HP left, the reports to the game server in new-sync mode, life steal,
// reflection, the death decided on the client and the HUD's bars.
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CommonFunctions.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"

#include <algorithm>

namespace {

constexpr int kFlagImmune = 35;
constexpr int kFlagLifeSteal = 56;
constexpr int kFlagReflect = 57;
constexpr int kLifeStealBuffer = 176;
constexpr int kReflectBuffer = 177;
// The mission whose deaths are never reported.
constexpr int kSpecialMissionID = 100;

CSmBattleUnit* UnitOf(const CSmScene* scene, const CSmRoleAttackData* data) {
  if (!scene || !data) return nullptr;
  CSmPerson* person = scene->GetPersonByTag(data->GetCRID());
  return person ? person->AsBattleUnit() : nullptr;
}

// The first parameter of the unit's first buffer of the type, as a share.
float BufferShare(CSmBattleUnit& unit, int type) {
  for (const SBattleUnitBuffer_SwordSoul& buffer : unit.GetBufferList()) {
    if (buffer.m_pEffectInfo && buffer.m_pEffectInfo->m_nEffectKind == type) {
      return static_cast<float>(buffer.m_pEffectInfo->m_Funcs[0].m_nFuncID) / 100;
    }
  }
  return 0;
}

void ReportDamage(uint32_t source, uint32_t target, int delta) {
  SNewSync_Damage report;
  report.m_SourceID = source;
  report.m_TargetID = target;
  report.m_HPChange = delta;
  SendMsgClientToGameServer(NMSG_C_GS_SYNC_Damage, report, false);
}

// The change that an HP of `hp` can take: a loss never goes below 0.
int Applicable(int delta, int hp) { return delta < 0 ? -std::min(-delta, std::max(hp, 0)) : delta; }

}  // namespace

int BattleUnitSkillCommonManager::ChangeHP(int delta, CSmRoleAttackData* data, uint8_t /*mode*/,
                                           CSmRoleAttackData* source) {
  if (!data) return 0;
  CSmScene* scene = GetScene();
  CSmBattleUnit* target = UnitOf(scene, data);
  CSmBattleUnit* attacker = UnitOf(scene, source);
  if (target && target->IsHaveAttachStateFlag(kFlagImmune)) delta = 0;
  const int asked = delta;
  delta = Applicable(delta, data->GetHP());
  const bool synced = scene && scene->IsNeedSyncBattleInfo();
  const CSmPerson* self = scene ? scene->GetSelfPlayer() : nullptr;
  if (delta != 0) {
    // A report needs the attacker's data: the server checks the change
    // against the two units it names.
    if (synced && attacker && source &&
        (attacker == self || (target && target == self && !attacker->IsPlayer()))) {
      ReportDamage(source->GetCRID(), data->GetCRID(), delta);
    }
    if (attacker && source && attacker->IsHaveAttachStateFlag(kFlagLifeSteal)) StealLife(attacker, *source, delta);
  }
  data->ChangePlayerHP(delta);
  if (target && target->IsHaveAttachStateFlag(kFlagReflect) && data->GetCRID() != UINT32_MAX &&
      data->GetHP() != 0 && !target->IsInDeathState()) {
    ReflectDamage(target, attacker, *data, source, delta);
  }
  if (target && data->GetCRID() != UINT32_MAX && data->GetHP() == 0 && !target->IsInDeathState()) {
    OnUnitKilled(target, attacker);
  }
  if (target && attacker && attacker == self && scene) scene->GetBattleShowTip()->AddCombo();
  if (data->GetCRID() != UINT32_MAX) {
    GetSceneHooks().OnFieldHpChanged(data->GetCRID(), source ? source->GetCRID() : UINT32_MAX);
  }
  return asked;
}

void BattleUnitSkillCommonManager::StealLife(CSmBattleUnit* attacker, CSmRoleAttackData& source, int delta) {
  const int heal = static_cast<int>(static_cast<float>(-delta) * BufferShare(*attacker, kLifeStealBuffer));
  source.ChangePlayerHP(heal);
  attacker->ShowDamageTip(false, heal, false, nullptr);
  CSmScene* scene = GetScene();
  if (scene && scene->IsNeedSyncBattleInfo() && attacker == scene->GetSelfPlayer()) {
    ReportDamage(source.GetCRID(), source.GetCRID(), heal);
  }
}

void BattleUnitSkillCommonManager::ReflectDamage(CSmBattleUnit* target, CSmBattleUnit* attacker,
                                                 CSmRoleAttackData& data, CSmRoleAttackData* source, int delta) {
  // Reflection goes back to the attacker's data; without it nothing changes.
  // The share of the change is shown and reported as it is, also when it
  // is 0 or more than the attacker's HP (which never goes below 0).
  if (!source) return;
  const int back = static_cast<int>(static_cast<float>(delta) * BufferShare(*target, kReflectBuffer));
  source->ChangePlayerHP(back);
  if (attacker) attacker->ShowDamageTip(false, -back, false, nullptr);
  CSmScene* scene = GetScene();
  if (scene && scene->IsNeedSyncBattleInfo() && target == scene->GetSelfPlayer()) {
    ReportDamage(data.GetCRID(), source->GetCRID(), back);
  }
}

void BattleUnitSkillCommonManager::OnUnitKilled(CSmBattleUnit* target, CSmBattleUnit* attacker) {
  if (attacker) target->SetPersonDir(attacker->getPositionX() <= target->getPositionX() ? 0 : 1);
  CSmScene* scene = GetScene();
  // The kill counter counts the own player's kills: a foe of its felled, not
  // the own player or a figure of its side.
  if (scene && target->IsEnemy(scene->GetSelfPlayer())) scene->GetBattleShowTip()->AddKill();
  if (scene && scene->IsNeedSyncBattleInfo()) return;
  // The client decides the death itself and reports a monster's.
  target->SetRoleBigState(BIG_STATE_DEAD);
  CBattleUnitHooks& mission = GetBattleUnitHooks();
  mission.OnWaveMonsterDead(target->GetRefreshExcelID());
  if (!target->IsNpc() || GetSceneHooks().GetMissionID() == kSpecialMissionID ||
      IsDeadWar(static_cast<uint8_t>(mission.GetMissionType()))) {
    return;
  }
  SSimpleComMsg kill;
  kill.AddULong(target->GetCRID());
  kill.AddULong(target->GetMonsterType());
  kill.AddFloat(target->GetMapPos().x);
  kill.AddFloat(target->GetMapPos().y);
  SendMsgClientToGameServer(NMSG_C_GS_SYNC_KillReport, kill, false);
}
