// Buffer application: the death and stacking checks, the attribute buffers
// with their exact undo, HP over time and the tick of a lasting buffer.
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/EffectWorkShared.h"
#include "game/combat/skill/SSkillLgcPara.h"
#include "game/data/CAttrGrowthTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CommonFunctions.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "gx/base/GxScratchList.h"

#include <algorithm>
#include <climits>

using namespace effectwork;

namespace {

constexpr int kFlagHitOnce = 50;
constexpr int kFlagNoLastingHarm = 51;
constexpr int kTypeAttrAdd = 100;
constexpr int kTypeAttrMul = 101;
constexpr int kTypePosition = 107;
constexpr int kTypeRefused = 121;
constexpr int kTypeOnDead = 135;
constexpr int kPairs = SSkillEffectInfo::kFuncCount;
// Kinds of the HP-over-time pairs.
constexpr int kKindHP = 0;
constexpr int kKindMP = 1;
// The effect row of the buffers that carry a pair of values.
constexpr uint32_t kValueBufferRow = 902110;

bool IsLasting(float duration) { return duration < -0.001f || duration > 0.001f; }

int Kind(const SSkillEffectInfo& row, int k) { return row.m_Funcs[k].m_nFuncID; }
float Value(const SSkillEffectInfo& row, int k) { return row.m_Funcs[k].m_fPara; }

// An attribute that attribute buffers change, with its growth column.
struct SAttribute {
  int (CSmRoleAttackData::*get)() const;
  void (CSmRoleAttackData::*set)(int);
  CAttrGrowthTable& (*table)();
  int column;  // -1: the kind of the entry's second pair
};

bool AttributeOfKind(int kind, SAttribute& out) {
  switch (kind) {
    case 1: out = {&CSmRoleAttackData::GetAttack, &CSmRoleAttackData::SetAttack, GetAttrGrowthTable_AP, -1}; return true;
    case 3: out = {&CSmRoleAttackData::GetDefence, &CSmRoleAttackData::SetDefence, GetAttrGrowthTable_DP, -1}; return true;
    case 5: out = {&CSmRoleAttackData::GetKnowing, &CSmRoleAttackData::SetKnowing, GetAttrGrowthTable_Other, 2}; return true;
    case 6: out = {&CSmRoleAttackData::GetRenXing, &CSmRoleAttackData::SetRenXing, GetAttrGrowthTable_Other, 3}; return true;
    case 7: out = {&CSmRoleAttackData::GetHitRate, &CSmRoleAttackData::SetHitRate, GetAttrGrowthTable_Other, 0}; return true;
    case 8: out = {&CSmRoleAttackData::GetHideRate, &CSmRoleAttackData::SetHideRate, GetAttrGrowthTable_Other, 1}; return true;
    default: return false;
  }
}

int ClampToInt(double value) {
  return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Walks the attribute entries (pairs 0, 2, 4, 6, 8 up to a kind of -1) with
// their attribute and the share growth × percent / 100.
template <class Visit>
void ForEachAttribute(const SSkillEffectInfo& row, int level, Visit visit) {
  for (int i = 0; i + 1 < kPairs; i += 2) {
    const int kind = Kind(row, i);
    if (kind == -1) break;
    SAttribute attribute;
    if (!AttributeOfKind(kind, attribute)) continue;
    const int column = attribute.column >= 0 ? attribute.column : Kind(row, i + 1);
    const auto growth = static_cast<int>(attribute.table().GetValue(level, column));
    const auto percent = static_cast<int>(Value(row, i + 1));
    visit(attribute, static_cast<double>(growth) * percent / 100);
  }
}

// Takes back the changes the buffer kept, in the order it made them.
void TakeBack(CSmRoleAttackData& role, SBattleUnitBuffer_SwordSoul& buffer) {
  size_t n = 0;
  ForEachAttribute(*buffer.m_pEffectInfo, buffer.m_Level, [&](const SAttribute& a, double) {
    if (n < buffer.m_AttrChanges.size()) (role.*a.set)(ClampToInt(static_cast<double>((role.*a.get)()) - buffer.m_AttrChanges[n]));
    ++n;
  });
  buffer.m_AttrChanges.clear();
}

// A unit's HP change by a tick, with the caster's attributes; no number
// shows for it.
void TickHp(BattleUnitSkillCommonManager& engine, CSmBattleUnit& unit, int amount, CSmBattleUnit* caster) {
  engine.ChangeHP(amount, &unit.GetRole(), 1, caster ? &caster->GetRole() : nullptr);
}

// Applies each attribute entry (the new value from the old one and the
// entry's share), keeping the changes made, or takes the kept ones back.
template <class NewValue>
int ChangeAttributes(CSmBattleUnit* unit, SBattleUnitBuffer_SwordSoul& buffer, bool apply, NewValue newValue) {
  if (!unit || !buffer.m_pEffectInfo) return -1;
  CSmRoleAttackData& role = unit->GetRole();
  if (!apply) {
    TakeBack(role, buffer);
    return 1;
  }
  buffer.m_AttrChanges.clear();
  ForEachAttribute(*buffer.m_pEffectInfo, buffer.m_Level, [&](const SAttribute& a, double share) {
    const int before = (role.*a.get)();
    (role.*a.set)(ClampToInt(newValue(before, share)));
    buffer.m_AttrChanges.push_back((role.*a.get)() - before);
  });
  return 1;
}

}  // namespace

bool BattleUnitSkillCommonManager::CheckBufferStack(CSmBattleUnit* unit, const SBattleUnitBuffer_SwordSoul& buffer) {
  const SSkillEffectInfo* row = buffer.m_pEffectInfo;
  if (!unit || !row) return false;
  if (row->m_nStackLimit > 0 && unit->CountBuffer(buffer.m_BufferID) >= row->m_nStackLimit) return false;
  if (row->m_nRefuseOnDead != 0 && unit->IsInDeathState()) return false;
  return row->m_nEffectKind != kTypeRefused;
}

int BattleUnitSkillCommonManager::AddBuffer(CSmBattleUnit* unit, const SBattleUnitBuffer_SwordSoul& record, int mode) {
  if (!unit || !record.m_pEffectInfo) return -1;
  const SSkillEffectInfo& row = *record.m_pEffectInfo;
  const int type = row.m_nEffectKind;
  if (unit->IsInDeathState() && type != kTypeOnDead) return 1;
  if (!CheckBufferStack(unit, record)) return -1;
  SBattleUnitBuffer_SwordSoul buffer = record;
  buffer.m_AttrChanges.clear();
  if (type == kTypePosition && Kind(row, 0) != 0) {
    buffer.m_FloatList.push_back(unit->GetMapPos().x);
    buffer.m_FloatList.push_back(unit->GetMapPos().y);
  }
  // The attribute changes come first, so that the kept copy knows what to
  // take back.
  if (type == kTypeAttrAdd) BufferFunc_AttrAdd(unit, buffer, true);
  if (type == kTypeAttrMul) BufferFunc_AttrMul(unit, buffer, true);
  if (IsLasting(row.m_fDuration) && type > 99) unit->AddBufferToList(buffer, mode);
  switch (type) {
    case 3:
    case 102: BufferFunc_HpMpOverTime(unit, buffer, true); break;
    case 4:
    case 148: BufferFunc_HpMpPercentOverTime(unit, buffer, true); break;
    default: break;
  }
  return 1;
}

int BattleUnitSkillCommonManager::AddEffectBuffer(CSmBattleUnit* unit, const SSkillEffectInfo* row, uint8_t flag) {
  if (!unit || !row) return -1;
  SBattleUnitBuffer_SwordSoul buffer;
  buffer.m_BufferID = static_cast<uint32_t>(row->m_nID);
  buffer.m_pEffectInfo = row;
  buffer.m_Level = flag;
  AddBuffer(unit, buffer, 0);
  return 1;
}

int BattleUnitSkillCommonManager::AddValueBuffer(CSmBattleUnit* unit, int value, float floatValue) {
  const SSkillEffectInfo* row = FindSkillEffectInfo(kValueBufferRow);
  if (!row) return -1;
  SBattleUnitBuffer_SwordSoul buffer;
  buffer.m_BufferID = static_cast<uint32_t>(row->m_nID);
  buffer.m_pEffectInfo = row;
  buffer.m_Level = 1;
  buffer.m_fElapsed = floatValue;
  buffer.m_IntList.push_back(value);
  buffer.m_FloatList.push_back(floatValue);
  AddBuffer(unit, buffer, 1);
  return 1;
}

int BattleUnitSkillCommonManager::BufferFunc_AttrAdd(CSmBattleUnit* unit, SBattleUnitBuffer_SwordSoul& buffer,
                                                     bool apply) {
  return ChangeAttributes(unit, buffer, apply,
                          [](int before, double share) { return static_cast<double>(before) + ROUND(share); });
}

int BattleUnitSkillCommonManager::BufferFunc_AttrMul(CSmBattleUnit* unit, SBattleUnitBuffer_SwordSoul& buffer,
                                                     bool apply) {
  // Taken back by the kept change, never by a division: a factor of 0
  // gives the attribute back, and interleaved buffers leave no rounding.
  return ChangeAttributes(unit, buffer, apply,
                          [](int before, double factor) { return static_cast<double>(ROUND(factor * before)); });
}

namespace {

// The ids of the units an HP-over-time buffer reaches: its owner, and the
// units within the radius (pair 8) around it, at most the count (pair 9):
// its caster's enemies for a harmful buffer (none when the caster has left),
// friends otherwise.
void HpOverTimeUnits(BattleUnitSkillCommonManager& engine, CSmBattleUnit& owner,
                     const SBattleUnitBuffer_SwordSoul& buffer, CSmBattleUnit* caster, std::vector<uint32_t>& ids) {
  const SSkillEffectInfo& row = *buffer.m_pEffectInfo;
  if (!owner.IsInDeathState()) ids.push_back(owner.GetCRID());
  const bool harmful = IsEffectBad(row.m_nCategory);
  if (harmful && !caster) return;
  gx::GxScratchList<CSmBattleUnit*> around;
  engine.GetUnitsNearUnit(&owner, static_cast<float>(Kind(row, 8)), Kind(row, 9), caster ? caster : &owner,
                          harmful, *around);
  IdsOf(*around, ids);
}

}  // namespace

int BattleUnitSkillCommonManager::BufferFunc_HpMpOverTime(CSmBattleUnit* owner,
                                                          const SBattleUnitBuffer_SwordSoul& buffer, bool keepSign) {
  if (!owner || !buffer.m_pEffectInfo) return -1;
  const SSkillEffectInfo& row = *buffer.m_pEffectInfo;
  CSmBattleUnit* caster = FindSceneUnit(buffer.m_CasterID);
  const float level = static_cast<float>(buffer.m_Level) - 1;
  const uint32_t casterId = buffer.m_CasterID;
  gx::GxScratchList<uint32_t> ids;
  HpOverTimeUnits(*this, *owner, buffer, caster, *ids);
  for (uint32_t id : *ids) {
    for (int k = 0; k + 1 < 8; k += 2) {
      // Each change is made on units found again: a death may take one off
      // the map, and the caster may go with it.
      CSmBattleUnit* unit = FindSceneUnit(id);
      if (!unit || unit->IsInDeathState() || Kind(row, k) == -1) break;
      int amount = static_cast<int>(static_cast<float>(Kind(row, k + 1)) + level * Value(row, k + 1));
      if (!keepSign) amount = -amount;
      if (Kind(row, k) == kKindMP) unit->GetRole().ChangePlayerMP(amount);
      if (Kind(row, k) != kKindHP) continue;  // MP and the other kinds change nothing
      if (amount < 0 && unit->IsHaveAttachStateFlag(kFlagHitOnce)) {
        amount = IsHitOnce(id) ? 0 : -1;
        MarkHitOnce(id);
      }
      TickHp(*this, *unit, amount, FindSceneUnit(casterId));
    }
  }
  return 1;
}

int BattleUnitSkillCommonManager::BufferFunc_HpMpPercentOverTime(CSmBattleUnit* owner,
                                                                 const SBattleUnitBuffer_SwordSoul& buffer,
                                                                 bool keepSign) {
  if (!owner || !buffer.m_pEffectInfo) return -1;
  const SSkillEffectInfo& row = *buffer.m_pEffectInfo;
  const float level = static_cast<float>(buffer.m_Level) - 1;
  const uint32_t casterId = buffer.m_CasterID;
  gx::GxScratchList<uint32_t> ids;
  HpOverTimeUnits(*this, *owner, buffer, FindSceneUnit(casterId), *ids);
  for (uint32_t id : *ids) {
    for (int k = 0; k + 1 < 8; k += 2) {
      CSmBattleUnit* unit = FindSceneUnit(id);
      if (!unit || unit->IsInDeathState() || Kind(row, k) == -1) break;
      const int kind = Kind(row, k);
      if (kind != kKindHP && kind != kKindMP) continue;
      const CSmRoleAttackData& role = unit->GetRole();
      const float share = static_cast<float>(Kind(row, k + 1)) / 100 + level * Value(row, k + 1);
      int amount = static_cast<int>(static_cast<float>(kind == kKindHP ? role.GetMaxHP() : role.GetMaxMP()) * share);
      if (!keepSign) amount = -amount;
      if (kind == kKindMP) {
        unit->GetRole().ChangePlayerMP(amount);
        continue;
      }
      TickHp(*this, *unit, amount, FindSceneUnit(casterId));
    }
  }
  return 1;
}

int BattleUnitSkillCommonManager::OnBufferTick(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer) {
  if (!owner || !buffer.m_pEffectInfo) return 1;
  const SSkillEffectInfo& row = *buffer.m_pEffectInfo;
  const bool bad = IsEffectBad(row.m_nCategory);
  if (owner->IsHaveAttachStateFlag(kFlagImmune) || (owner->IsHaveAttachStateFlag(kFlagNoHelp) && !bad) ||
      (owner->IsHaveAttachStateFlag(kFlagNoHarm) && bad) || (owner->IsHaveAttachStateFlag(kFlagNoLastingHarm) && bad)) {
    return 1;
  }
  InterruptSkillPreparation(owner, &row);
  const uint32_t ownerId = owner->GetCRID();
  const int type = row.m_nEffectKind;
  switch (type) {
    case 102: BufferFunc_HpMpOverTime(owner, buffer, true); break;
    case 148: BufferFunc_HpMpPercentOverTime(owner, buffer, true); break;
    case 129: BufferFunc_AreaAura(owner, buffer); break;
    case 165: BufferFunc_Pull(owner, buffer); break;
    case 172: BufferFunc_AreaBullets(owner, buffer); break;
    default: break;
  }
  // A tick outside a skill's dispatch keeps no once-per-cast record.
  if (GetDispatchDepth() == 0) ClearHitOnce();
  // An owner the tick took off the map is not touched again.
  CSmBattleUnit* still = FindSceneUnit(ownerId);
  if (type == 129 || !still) return 1;
  SDamageDataInfo physical, element, extra;
  for (SDamageDataInfo* record : {&physical, &element, &extra}) record->m_SkillID = buffer.m_SkillID;
  SAttackDataInfo attack;
  SSkillLgcEffect_Out out{&physical, &element, &extra, &attack};
  SSkillLgcPara para;
  para.m_pTarget = still;
  para.m_pAttacker = FindSceneUnit(buffer.m_CasterID);
  ShowSkillHit(para, out, true);
  return 1;
}

void BattleUnitSkillCommonManager::RemoveBufferWork(int type, CSmBattleUnit* unit,
                                                    const SBattleUnitBuffer_SwordSoul& buffer) {
  // Types 107, 120, 121, 132, 147 and 162 have nothing to undo.
  SBattleUnitBuffer_SwordSoul leaving = buffer;
  if (type == kTypeAttrAdd) BufferFunc_AttrAdd(unit, leaving, false);
  if (type == kTypeAttrMul) BufferFunc_AttrMul(unit, leaving, false);
}
