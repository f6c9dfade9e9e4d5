// What a landing bullet does: the hit test, the logic function or the dodge,
// the hit shown on the target, the reactions of proc buffers, interruption,
// buffer ticks and removals, and visibility.
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/CBattleFormula.h"
#include "game/combat/skill/SSkillLgcPara.h"
#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/Random.h"
#include "game/data/SActFormulaPara.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "gx/base/GxScratchList.h"

#include <algorithm>

namespace {

// Flags 0, 44 and 45 decide visibility in IsVisibleTo. Flags 48 and 52 keep ShowSkillHit from
// showing anything on the target, and 53 and 55 block only the stagger and the knock-down of its
// main records.
constexpr int kFlagHidden = 0;
constexpr int kFlagIntonateShare = 23;
constexpr int kFlagSeesHidden = 44;
constexpr int kFlagShown = 45;
constexpr int kFlagHeld = 48;
constexpr int kFlagFrozen = 52;
constexpr int kFlagNoStagger = 53;
constexpr int kFlagNoKnockDown = 55;
constexpr int kIntonateShareBuffer = 131;
// The buffer a dodge gives, with the dodge's serialize flag.
constexpr uint32_t kDodgeBuffer = 10;
constexpr int kDodgeBufferFlag = 2;

// Skills that lose their intonation to any damage effect.
constexpr uint32_t kFragileSkills[] = {28, 40, 41, 42};
// Effect kinds that end the intonation of a fragile skill at once, without a chance roll.
constexpr int kDamageTypes[] = {0, 1, 129};
// Effect kinds that end any intonation and any channel without a roll. Kinds outside this list
// must pass the row's interrupt chance.
constexpr int kControlTypes[] = {110, 111, 113, 114, 115, 116, 119, 122, 123, 124, 132, 139};
// Buffer types whose leaving has undo work.
constexpr int kRemovalTypes[] = {100, 101, 107, 120, 121, 132, 147, 162};

template <class List, class T>
bool Contains(const List& list, T value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

int EffectType(const SSkillEffectInfo* row) { return row ? row->m_nEffectKind : -1; }

// Effect row 0, the dodge's, looked up once.
const SSkillEffectInfo* DodgeEffectRow() {
  // A null result is looked up again on the next call, so a first call before the row can be found
  // does no lasting harm. Once found, the pointer is kept for good, so the row must stay where it
  // is.
  static const SSkillEffectInfo* row = FindSkillEffectInfo(0);
  if (!row) row = FindSkillEffectInfo(0);
  return row;
}

// The facing towards the other figure's x: 0 (left) when it is not to the
// right.
int FacingTowards(float otherX, float ownX) { return otherX <= ownX ? 0 : 1; }

}  // namespace

bool IsNormalAttackSkill(uint32_t skillId) {
  const auto id = static_cast<int32_t>(skillId);
  return id == g_ActFormulaPara.m_nDefaultAttackSkillID || Contains(g_ActFormulaPara.m_NormalAttackSkillIDs, id);
}

// Narrower than IsNormalAttackSkill: entries 0 and 3 of the list do not count here unless their id
// also stands in one of the tested places.
bool IsListedAttackSkill(uint32_t skillId) {
  const auto id = static_cast<int32_t>(skillId);
  const auto& ids = g_ActFormulaPara.m_NormalAttackSkillIDs;
  return id == g_ActFormulaPara.m_nDefaultAttackSkillID || id == ids[1] || id == ids[2] || id == ids[4];
}

// Drops the innermost factor. DispatchSkillLogic calls this on each of its exits, so a factor
// pushed for a dispatch is gone when it returns; an empty stack is left as it is.
void BattleUnitSkillCommonManager::PopHitFactor() {
  if (!m_HitFactors.empty()) m_HitFactors.pop_back();
}

// The result of the dispatch is ignored, so a harmful skill that was dodged still costs the caster
// the buffers that leave on this event.
int BattleUnitSkillCommonManager::ApplySkillToTarget(CSmBattleUnit* caster, CGLSkillData_SwardSoul* skill,
                                                     CSmBattleUnit* target, uint8_t critical, uint8_t altSlots) {
  // The dispatch comes first, so that the caster's buffers still count in the hit test and in the
  // damage.
  DispatchSkillLogic(caster, skill, target, critical, altSlots);
  const SSkillLgcDataInfo* logic = skill ? skill->GetLgcData() : nullptr;
  if (caster && skill && skill->GetSkillExcelData() && logic && logic->m_nHarmful > 0) {
    caster->RemoveBuffersOnEvent();
  }
  return 1;
}

// Tests the hit, then runs either the logic function with the attack and be-hit procs, or the
// dodge with its tip, procs and buffer. Procs start only from normal attacks. Returns -1 when
// caster, target or logic data is missing, else 1, also for a dodge.
int BattleUnitSkillCommonManager::DispatchSkillLogic(CSmBattleUnit* caster, CGLSkillData_SwardSoul* skill,
                                                     CSmBattleUnit* target, uint8_t critical, uint8_t altSlots) {
  const SSkillLgcDataInfo* logic = skill ? skill->GetLgcData() : nullptr;
  if (!caster || !target || !logic) {
    PopHitFactor();
    return -1;
  }
  // Raised only after the early return above, which therefore must not lower it. From here on
  // every path has to reach the decrement at the end, or the hit-once record would never be
  // cleared.
  ++m_nDispatchDepth;
  bool hit = false;
  GetBattleFormula().CalcSkillHit(caster, skill, target, hit);
  SSkillLgcPara para;
  para.m_pAttacker = caster;
  para.m_pTarget = target;
  para.m_pSkill = skill;
  para.m_pLgcData = logic;
  para.m_bCritical = critical;
  const bool normal = IsNormalAttackSkill(skill->GetSkillID());
  if (hit) {
    // The skill's own effects come before the procs, so the procs work on HP and buffers as the
    // hit left them. The attacker's procs run before the target's.
    RunLogicFunc(para, altSlots);
    if (normal) {
      TriggerAttackProcs(caster, target);
      TriggerBeHitProcs(target, caster);
    }
  } else {
    SDamageDataInfo physical, element, extra;
    SAttackDataInfo attack;
    SSkillLgcEffect_Out out{&physical, &element, &extra, &attack};
    // ShowSkillHit is called without force and so needs a complete parameter set. Without an
    // effect row here it would return -1 and the dodge would show no tip.
    para.m_pEffect = DodgeEffectRow();
    physical.m_nKind = 0;
    physical.m_AttackerID = caster->GetCRID();
    physical.m_SkillID = skill->GetSkillID();
    ShowSkillHit(para, out, false);
    if (normal) TriggerDodgeProcs(target, caster);
    // Added after the dodge procs, so that these still see the target's buffers without the new
    // one. The attacker is entered as the buffer's caster, though the target carries it.
    SBattleUnitBuffer_SwordSoul dodge;
    dodge.m_BufferID = kDodgeBuffer;
    dodge.m_pEffectInfo = FindSkillEffectInfo(kDodgeBuffer);
    dodge.m_Level = 1;
    dodge.m_CasterID = caster->GetCRID();
    dodge.m_Flag.SetFlag(kDodgeBufferFlag);
    GetBattleUnitHooks().AddBuffer(*target, dodge);
  }
  // The factor must last until here, because ShowSkillHit copies it into the records while the
  // logic function or the dodge runs.
  PopHitFactor();
  // A nested dispatch (a proc) leaves the record to the cast it runs in.
  if (--m_nDispatchDepth == 0) ClearHitOnce();
  return 1;
}

// Shows up to three records on the target in the order physical, element, extra. A hit on oneself
// or on a target with flag 48 or 52 shows nothing and gives -1. With force only the completeness
// test is dropped, so attacker, skill and logic data may be null below, but never the target.
int BattleUnitSkillCommonManager::ShowSkillHit(SSkillLgcPara& para, SSkillLgcEffect_Out& out, bool force) {
  CSmBattleUnit* attacker = para.m_pAttacker;
  CSmBattleUnit* target = para.m_pTarget;
  if ((!IsSkillLgcParaComplete(para) && !force) || !target || target == attacker ||
      target->IsHaveAttachStateFlag(kFlagFrozen) || target->IsHaveAttachStateFlag(kFlagHeld)) {
    return -1;
  }
  const SSkillTemplate* shape = para.m_pSkill ? para.m_pSkill->GetSkillExcelData() : nullptr;
  const int hitDir = attacker ? attacker->GetPersonDir() : target->GetPersonDir();
  const auto stamp = [this](SDamageDataInfo& record) {
    // The last factor on the stack belongs to the innermost dispatch, so a nested proc stamps its
    // own factor and not that of the outer hit.
    if (!m_HitFactors.empty()) record.m_fFactor = m_HitFactors.back();
  };
  // The first and third records: tip, stagger or knock-down, flash.
  const auto showMain = [&](SDamageDataInfo& record, bool first) {
    stamp(record);
    target->ShowDamageTip(false, record.m_nValue, record.m_bCritical != 0, attacker);
    // A physical value below 1 shows its tip and nothing else. The false result makes ShowSkillHit
    // return -1, so the element and extra records are skipped too. The extra record has no such
    // limit.
    if (first && record.m_nValue < 1) return false;
    // A unit in the middle of an attack keeps its action here and is not staggered below, but a
    // knock-down still breaks through.
    if (!target->IsInAttackAction()) target->ResetToNormalState();
    if (!target->IsInDeathState()) {
      const int chance = para.m_pLgcData ? para.m_pLgcData->m_nKnockDownChance : -1;
      // A chance of 30 accepts the remainders 0 to 29. The draw stands before the flag test, so a
      // number is used up even for a unit that cannot be knocked down.
      const bool knockDown = RandDraw() % 100 < chance && !target->IsHaveAttachStateFlag(kFlagNoKnockDown);
      if (knockDown) {
        if (attacker) target->SetPersonDir(FacingTowards(attacker->GetMapPos().x, target->GetMapPos().x));
        target->SetRoleBigState(BIG_STATE_KNOCKED);
      } else if (!target->IsPlayer() && target->GetRoleBigState() == BIG_STATE_KNOCKED &&
                 !target->IsHitDownOnFloor()) {
        // A monster that is knocked down but not yet on the floor starts the knock-down again;
        // without this branch the hit could turn it to a mere stagger.
        target->SetRoleBigState(BIG_STATE_KNOCKED);
      } else if (!target->IsInAttackAction() && !target->IsHaveAttachStateFlag(kFlagNoStagger)) {
        target->SetRoleBigState(BIG_STATE_STAGGER);
      }
    }
    if (first) {
      if (CSmScene* scene = GetScene()) scene->ShakeScene(1);
    }
    target->ShowHitFlash();
    target->PlayHitEffect(shape, hitDir);
    return true;
  };
  if (out.m_pPhysical && out.m_pPhysical->IsDamageDataValid() && !showMain(*out.m_pPhysical, true)) return -1;
  if (out.m_pElement && out.m_pElement->IsDamageDataValid()) {
    SDamageDataInfo& record = *out.m_pElement;
    stamp(record);
    if (!target->IsInAttackAction()) target->ResetToNormalState();
    target->ShowDamageTip(true, record.m_nValue, record.m_bCritical != 0, attacker);
    // Element damage turns the target towards the attacker only when the attacker is no player.
    // The main records turn it only on a knock-down.
    if (attacker && !attacker->IsPlayer()) {
      target->SetPersonDir(FacingTowards(attacker->getPositionX(), target->getPositionX()));
    }
    if (!target->IsInDeathState() && !target->IsInAttackAction()) {
      target->SetRoleBigState(BIG_STATE_STAGGER);
      target->ShowHitFlash();
      target->PlayHitEffect(shape, hitDir);
    }
  }
  if (out.m_pExtra && out.m_pExtra->IsDamageDataValid()) showMain(*out.m_pExtra, false);
  return 1;
}

// Runs the proc skills of the unit's buffers of one effect kind against the other unit. The flag
// is a gate in front of the list: without it no buffer is looked at, even if one of the kind is
// there. Returns 1 whether or not a proc ran.
int BattleUnitSkillCommonManager::TriggerProcs(CSmBattleUnit* unit, CSmBattleUnit* other, int flag, int type) {
  if (!unit || !other) return -1;
  if (!unit->IsHaveAttachStateFlag(flag)) return 1;
  gx::GxScratchList<SBattleUnitBuffer_SwordSoul> procs;
  for (const SBattleUnitBuffer_SwordSoul& buffer : unit->GetBufferList()) {
    const SSkillEffectInfo* row = buffer.m_pEffectInfo;
    if (!row || row->m_nEffectKind != type) continue;
    // Parameter 7 names a buffer the unit must also carry. A value below 1 sets no condition,
    // while 10 lets the proc through only if the unit has buffer 10.
    const int needs = row->m_Funcs[7].m_nFuncID;
    if (needs < 1 || unit->HasBuffer(static_cast<uint32_t>(needs))) procs->push_back(buffer);
  }
  // Copies: a proc may change the list.
  for (const SBattleUnitBuffer_SwordSoul& buffer : *procs) TriggerProcSkills(unit, other, buffer);
  return 1;
}

// The four wrappers pair a flag with its effect kind: 24 with 103, 25 with 104, 26 with 105 and 27
// with 106. The first unit is the one whose buffers are searched, so the order of the arguments
// matters.
int BattleUnitSkillCommonManager::TriggerAttackProcs(CSmBattleUnit* attacker, CSmBattleUnit* target) {
  return TriggerProcs(attacker, target, 24, 103);
}

int BattleUnitSkillCommonManager::TriggerBeHitProcs(CSmBattleUnit* target, CSmBattleUnit* attacker) {
  return TriggerProcs(target, attacker, 25, 104);
}

int BattleUnitSkillCommonManager::TriggerDodgeProcs(CSmBattleUnit* target, CSmBattleUnit* attacker) {
  return TriggerProcs(target, attacker, 26, 105);
}

int BattleUnitSkillCommonManager::TriggerApplyProcs(CSmBattleUnit* unit, CSmBattleUnit* other) {
  return TriggerProcs(unit, other, 27, 106);
}

// Applies an effect's interruption to the intonation first and then to the channel. Returns 1 even
// when nothing was interrupted.
int BattleUnitSkillCommonManager::InterruptSkillPreparation(CSmBattleUnit* unit, const SSkillEffectInfo* effect) {
  if (!unit || !effect) return -1;
  CGLSkillDataMng_SwardSoul* mng = unit->GetSkillDataMng();
  const int type = effect->m_nEffectKind;
  const bool control = Contains(kControlTypes, type);
  // Called once for the intonation and once for the channel, each with its own draw. A chance of 0
  // or less makes no draw at all.
  const auto pushBackRolls = [effect] {
    return effect->m_nInterruptChance > 0 && RandInt(0, 99) < effect->m_nInterruptChance;
  };
  if (CGLSkillData_SwardSoul* intonating = mng->GetCurIntonateSkill()) {
    // A reference into the skill's own data. Setting it to -1 only marks the intonation as broken;
    // UpdateIntonation takes the skill off the manager at its next call.
    float& left = intonating->GetSkillDataInfo().m_fIntonateLeft;
    if (Contains(kFragileSkills, intonating->GetSkillID()) && Contains(kDamageTypes, type)) {
      left = -1;
      return 1;
    }
    if (control) {
      left = -1;
    } else if (pushBackRolls()) {
      float share = 1.0f;
      if (unit->IsHaveAttachStateFlag(kFlagIntonateShare)) {
        for (const SBattleUnitBuffer_SwordSoul& buffer : unit->GetBufferList()) {
          if (EffectType(buffer.m_pEffectInfo) == kIntonateShareBuffer) {
            share = static_cast<float>(buffer.m_pEffectInfo->m_Funcs[0].m_nFuncID) / 100;
          }
        }
      }
      const SSkillLgcDataInfo* logic = intonating->GetLgcData();
      const float most = (logic ? logic->m_fIntonateTime : 0) * share;
      // With an intonation time of 2.0, a share of 1 and 25 percent, delta is 0.5. A remaining 1.2
      // grows to 1.7, but 1.8 would grow to 2.3, more than the whole time, and so the intonation
      // is lost instead.
      const float delta = most * static_cast<float>(effect->m_nPushBackPercent) / 100;
      if (left + delta <= most) {
        left += delta;
      } else {
        left = -1;
      }
    }
  }
  // A control effect ends the channel outright. Others need a passed roll, logic data and a
  // negative channel remainder.
  if (CGLSkillData_SwardSoul* channel = mng->GetCurOrientSkill()) {
    if (control) {
      unit->SetSkillAction(CSmBattleUnit::kPhaseNone, false, 0);
    } else if (pushBackRolls() && channel->GetLgcData() && mng->GetChannelRemain() < 0) {
      unit->SetSkillAction(CSmBattleUnit::kPhaseNone, false, 0);
    }
  }
  return 1;
}

int BattleUnitSkillCommonManager::UpdateBufferTick(CSmBattleUnit* unit, const SBattleUnitBuffer_SwordSoul& buffer) {
  if (!unit || !IsBufferTickAllowed()) return -1;
  OnBufferTick(unit, buffer);
  return 1;
}

int BattleUnitSkillCommonManager::OnBufferRemoved(CSmBattleUnit* unit, const SBattleUnitBuffer_SwordSoul& buffer) {
  if (!unit || !buffer.m_pEffectInfo) return 0;
  const int type = buffer.m_pEffectInfo->m_nEffectKind;
  // Only listed kinds reach RemoveBufferWork, so a new kind with undo work must also be entered in
  // kRemovalTypes.
  if (Contains(kRemovalTypes, type)) RemoveBufferWork(type, unit, buffer);
  return 1;
}

// Flag 45 on the unit or flag 44 on the observer outweighs flag 0, which hides the unit. Without
// either unit the answer is false.
bool BattleUnitSkillCommonManager::IsVisibleTo(const CSmBattleUnit* unit, const CSmBattleUnit* observer) {
  if (!unit || !observer) return false;
  return unit->IsHaveAttachStateFlag(kFlagShown) || observer->IsHaveAttachStateFlag(kFlagSeesHidden) ||
         !unit->IsHaveAttachStateFlag(kFlagHidden);
}
