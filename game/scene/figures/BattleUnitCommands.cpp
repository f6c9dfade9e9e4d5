// The server's commands to a battle unit, and the unit's skill records.
#include "game/net/ArchiveNet.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/animation/ActionType.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"

#include <algorithm>

namespace {

enum EUnitCommand : uint8_t {
  kCmdAttack = 3,
  kCmdDamage = 4,
  kCmdBullet = 11,
  kCmdBigState = 22,
  kCmdIntonate = 23,
  kCmdAddBuffer = 24,
  kCmdRemoveBuffer = 25,
  kCmdBufferRef = 28,
  kCmdBufferTime = 34,
};

// Reads a command's record; false when it could not be read whole.
template <class T>
bool ReadCommand(CSerializer& ar, T& record) {
  record.Serialize(ar);
  return !ar.IsFailed();
}

}  // namespace

void CSmBattleUnit::ProcessCommand(uint8_t code, CSerializer& ar) {
  if (!ar.IsLoading()) return;
  switch (code) {
    case kCmdAttack: {
      // Clearing keeps the targets: a record without them keeps the last.
      SAttackDataInfo attack = m_AttackData;
      attack.Clear();
      if (!ReadCommand(ar, attack)) return;
      m_AttackData = std::move(attack);
      PlaySkillPresent();
      return;
    }
    case kCmdDamage: {
      SDamageDataInfo damage;
      if (ReadCommand(ar, damage)) OnDamageCommand(damage);
      return;
    }
    case kCmdBullet: {
      // Clearing keeps the owner, which is never sent.
      SSkillBulletData bullet = m_BulletData;
      bullet.Clear();
      if (ReadCommand(ar, bullet)) m_BulletData = bullet;
      return;
    }
    case kCmdBigState: {
      SRoleBigStateChange change;
      // A value that is no big state changes nothing.
      if (ReadCommand(ar, change) && change.m_State >= BIG_STATE_NORMAL &&
          change.m_State <= BIG_STATE_WIN) {
        SetRoleBigState(change.m_State);
      }
      return;
    }
    case kCmdIntonate: {
      SBeginIntonate intonate;
      ReadCommand(ar, intonate);
      return;
    }
    case kCmdAddBuffer: {
      SBattleUnitBuffer_SwordSoul buffer;
      if (ReadCommand(ar, buffer)) AddBufferToList(buffer, 0);
      return;
    }
    case kCmdRemoveBuffer: {
      // The first buffer of the id goes with its effects, so its flag and
      // display go too.
      SEffectBufferInfo ref;
      if (ReadCommand(ar, ref)) RemoveBufferByID(ref.m_BufferID, 1);
      return;
    }
    case kCmdBufferRef: {
      SEffectBufferInfo ref;
      ReadCommand(ar, ref);
      return;
    }
    case kCmdBufferTime: {
      SBattleUnitBuffer_SwordSoul buffer;
      if (!ReadCommand(ar, buffer)) return;
      const auto held = std::find_if(m_Buffers.begin(), m_Buffers.end(),
                                     [&buffer](const auto& b) { return b.m_BufferID == buffer.m_BufferID; });
      if (held != m_Buffers.end()) held->m_fElapsed = buffer.m_fElapsed;
      return;
    }
    default:
      CSmPerson::ProcessCommand(code, ar);
      return;
  }
}

void CSmBattleUnit::OnDamageCommand(const SDamageDataInfo& damage) {
  if (damage.m_nKind != -1) ShowDamageTip(false, damage.m_nValue, damage.m_bCritical != 0, nullptr);
  if (!IsPlayer()) {
    if (const CSmPerson* own = GetMyPlayer()) {
      m_nDirection = m_tMapPos.x < own->GetMapPos().x ? 1 : 0;
    }
  }
  if (m_nCurActType == OBJ_ACTION_HIT || m_nCurActType >= OBJ_ACTION_HIT2) return;
  if (m_nBigState != BIG_STATE_DEAD) ChangeAction(OBJ_ACTION_BEHIT, true);
  if (m_pAttackPlayer) m_pAttackPlayer->Flash(0, 255, 0, 0, 0.5f);
}

CGLSkillDataMng_SwardSoul* CSmBattleUnit::GetSkillDataMng() {
  if (IsMyPlayer(this)) {
    if (CGLSkillDataMng_SwardSoul* own = GetBattleUnitHooks().GetPlayerSkillMng()) return own;
  }
  return &m_SkillMng;
}

CGLSkillData_SwardSoul* CSmBattleUnit::StoreSkillData(const CGLSkillData_SwardSoul& skill) {
  if (skill.GetSkillID() == 0xFFFFFFFF) return nullptr;
  CGLSkillData_SwardSoul& stored = m_StoredSkills.insert_or_assign(skill.GetSkillID(), skill).first->second;
  // A copy belongs to no manager: its cool-downs never enter one.
  stored.SetOwnMng(nullptr);
  return &stored;
}
