// The skill logic functions: which of a logic row's ten effect slots a hit
// applies, to whom and with which extra level, by the row's function id.
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/CBattleFormula.h"
#include "game/combat/skill/SSkillLgcPara.h"
#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/Random.h"
#include "game/scene/figures/CSmBattleUnit.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr uint8_t kCoolingState = 3;

// The slots and values of one application, and the slots applied to the
// block's target or to the attacker.
class CSlots {
 public:
  CSlots(BattleUnitSkillCommonManager& engine, SSkillLgcPara& para) : m_Engine(engine), m_Para(para) {}

  bool Has(int slot) const { return m_Para.m_pLgcData->GetSkillEffect(slot) != nullptr; }
  int Value(int slot) const { return static_cast<int32_t>(m_Para.m_pLgcData->m_EffectIDs[slot]); }
  // The chance roll of a value in percent.
  bool Rolls(int slot) const { return CBattleFormula::RandRateHit(static_cast<float>(Value(slot)) / 100); }

  void Apply(std::initializer_list<int> slots, uint8_t extra = 0) {
    for (int slot : slots) {
      const SSkillEffectInfo* row = m_Para.m_pLgcData->GetSkillEffect(slot);
      if (!row) continue;
      m_Para.m_pEffect = row;
      m_Engine.ApplySkillEffect(m_Para, extra);
    }
  }
  void ApplyOnAttacker(std::initializer_list<int> slots) {
    CSmBattleUnit* target = m_Para.m_pTarget;
    m_Para.m_pTarget = m_Para.m_pAttacker;
    Apply(slots);
    m_Para.m_pTarget = target;
  }

  CSmBattleUnit& Attacker() const { return *m_Para.m_pAttacker; }
  CSmBattleUnit& Target() const { return *m_Para.m_pTarget; }
  SSkillLgcPara& Para() const { return m_Para; }

 private:
  BattleUnitSkillCommonManager& m_Engine;
  SSkillLgcPara& m_Para;
};

// The buffers with a row and of the effect id on the unit, counted up to the
// stop value (a byte); an id of -1 counts nothing.
int CountOf(CSmBattleUnit& unit, int id, int stop = -1) {
  if (id == -1) return 0;
  uint8_t count = 0;
  for (const SBattleUnitBuffer_SwordSoul& buffer : unit.GetBufferList()) {
    if (count == stop) break;
    if (buffer.m_pEffectInfo && buffer.m_BufferID == static_cast<uint32_t>(id)) ++count;
  }
  return count;
}

void RemoveAll(CSmBattleUnit& unit, int id, int most = 0) {
  if (id != -1) unit.RemoveBufferByID(static_cast<uint32_t>(id), most);
}

bool Carries(CSmBattleUnit& unit, int id) { return id != -1 && unit.HasBuffer(static_cast<uint32_t>(id)); }

void ResetCoolingSkills(const CSlots& s) {
  const uint32_t used = s.Para().m_pSkill->GetSkillID();
  for (const auto& [id, skill] : s.Attacker().GetSkillDataMng()->GetTotalSkillDataIDMap()) {
    if (id != used && skill && skill->GetSkillDataInfo().m_State == kCoolingState) skill->ResetCoolDown();
  }
}

// 2000 and 2004: the slot after the first threshold (values 7, 5, 3, 1)
// that the unit's share of HP lies below, else slot 0. The share is the
// attribute record's player HP, which is 0, over the maximum: the highest
// slot with a row and a threshold above 0 applies. A maximum of 0 (a share
// that is not a number) fails every test.
void ApplyByHealth(CSlots& s, const CSmBattleUnit& unit) {
  if (unit.GetMaxHP() != 0) {
    const float share = static_cast<float>(unit.GetRole().GetPlayerHP()) / static_cast<float>(unit.GetMaxHP());
    for (int i : {7, 5, 3, 1}) {
      if (share < static_cast<float>(s.Value(i)) / 100 && s.Has(i + 1)) {
        s.Apply({i + 1});
        return;
      }
    }
  }
  s.Apply({0});
}

// 2001 and 2005: slot 0 with the stacks of value 1 (up to value 2).
void ApplyStacks(CSlots& s, CSmBattleUnit& counted) {
  const int stacks = CountOf(counted, s.Value(1), s.Value(2));
  s.Apply({0}, static_cast<uint8_t>(stacks));
  if (s.Value(3) == 1) RemoveAll(counted, s.Value(1));
}

// 2002 and 2006: slots 5, 6 for value 2 stacks of value 4, slots 8, 9 for
// value 2 stacks of value 7, else slots 0, 1.
void ApplyTwoStacks(CSlots& s, CSmBattleUnit& counted) {
  bool reached = false;
  for (const auto& [id, slots] : {std::pair{4, std::pair{5, 6}}, std::pair{7, std::pair{8, 9}}}) {
    if (CountOf(counted, s.Value(id), s.Value(2)) != s.Value(2)) continue;
    reached = true;
    s.Apply({slots.first, slots.second});
    if (s.Value(3) == 1) RemoveAll(counted, s.Value(id));
  }
  if (!reached) s.Apply({0, 1});
}

// 2003 and 2007: value 4 stacks of value 2 give the first tier, value 7
// stacks the second.
void ApplyTiers(CSlots& s, CSmBattleUnit& counted) {
  const int id = s.Value(2);
  int tier = 0;
  if (id != -1) {
    int count = 0;
    for (const SBattleUnitBuffer_SwordSoul& buffer : counted.GetBufferList()) {
      if (!buffer.m_pEffectInfo || buffer.m_BufferID != static_cast<uint32_t>(id)) continue;
      count = static_cast<uint8_t>(count + 1);
      if (count == s.Value(4)) tier = 1;
      if (count == s.Value(7)) {
        tier = 2;
        break;
      }
    }
  }
  if (tier == 0) {
    s.Apply({0, 1});
    return;
  }
  s.Apply(tier == 1 ? std::initializer_list<int>{5, 6} : std::initializer_list<int>{8, 9});
  if (s.Value(3) == 1) RemoveAll(counted, id);
}

// 1004: slots 0, 1, then value 2 of slots 3 to 6 drawn without repeat.
void ApplyDrawn(CSlots& s) {
  s.Apply({0, 1});
  int draws = s.Value(2);
  if (draws < 1) return;
  std::vector<int> candidates;
  for (int slot : {3, 4, 5, 6}) {
    if (s.Has(slot)) candidates.push_back(slot);
  }
  draws = std::min(draws, static_cast<int>(candidates.size()));
  for (int i = 0; i < draws; ++i) {
    const int index = RandInt(0, static_cast<int>(candidates.size()) - 1);
    s.Apply({candidates[static_cast<size_t>(index)]});
    candidates.erase(candidates.begin() + index);
  }
}

void ApplyToggle(CSlots& s) {
  CSmBattleUnit& target = s.Target();
  const bool on = Carries(target, s.Value(0));
  if (on) RemoveAll(target, s.Value(0));
  for (int slot : {1, 2, 3}) RemoveAll(target, s.Value(slot));
  if (!on) s.Apply({0});
}

}  // namespace

void BattleUnitSkillCommonManager::RunLogicFunc(SSkillLgcPara& para, uint8_t altSlots) {
  CSlots s(*this, para);
  CSmBattleUnit& attacker = s.Attacker();
  switch (para.m_pLgcData->m_nLogicFuncID) {
    case 100: ResetCoolingSkills(s); break;
    case 110:
      s.Apply({0, 1, 2});
      s.ApplyOnAttacker({3, 4, 5});
      break;
    case 1000: altSlots ? s.Apply({1, 3, 5, 7, 9}) : s.Apply({0, 2, 4, 6, 8}); break;
    case 1001:
      altSlots ? s.Apply({3, 4, 5}) : s.Apply({0, 1, 2});
      if (s.Rolls(6)) s.Apply({7, 8, 9});
      break;
    case 1002: ApplyToggle(s); break;
    case 1003:
      if (s.Has(4) && s.Rolls(5)) s.Apply({4});
      if (s.Has(6) && s.Rolls(7)) s.Apply({6});
      if (s.Has(0) && s.Rolls(1)) s.ApplyOnAttacker({0});
      if (s.Has(2) && s.Rolls(3)) s.ApplyOnAttacker({2});
      break;
    case 1004: ApplyDrawn(s); break;
    case 1005:
      s.Apply({0, 1});
      if (s.Rolls(2)) {
        s.Apply({3, 4});
      } else if (s.Rolls(5)) {
        s.Apply({6, 7});
      }
      break;
    case 2000: ApplyByHealth(s, s.Target()); break;
    case 2001: ApplyStacks(s, s.Target()); break;
    case 2002: ApplyTwoStacks(s, s.Target()); break;
    case 2003: ApplyTiers(s, s.Target()); break;
    case 2004: ApplyByHealth(s, attacker); break;
    case 2005: ApplyStacks(s, attacker); break;
    case 2006: ApplyTwoStacks(s, attacker); break;
    case 2007: ApplyTiers(s, attacker); break;
    case 2008:
      s.ApplyOnAttacker({0});
      s.Apply({1});
      if (CountOf(attacker, s.Value(2), s.Value(3)) == s.Value(3)) {
        s.ApplyOnAttacker({5, 7});
        s.Apply({6, 8});
      }
      if (s.Value(4) == 1) RemoveAll(attacker, s.Value(2));
      break;
    case 2009:
      s.Apply({0});
      if (s.Rolls(1)) s.Apply({2});
      if (Carries(attacker, s.Value(3))) {
        if (s.Rolls(4)) s.ApplyOnAttacker({5});
        if (s.Rolls(6)) s.Apply({7});
      }
      break;
    case 2010:
      if (Carries(attacker, s.Value(2))) {
        s.Apply({4, 5});
        if (s.Value(3) > 0) RemoveAll(attacker, s.Value(2), s.Value(3));
      } else {
        s.Apply({0, 1});
      }
      break;
    case 2012: {
      s.Apply({0});
      if (s.Rolls(2)) s.ApplyOnAttacker({3});
      const auto stacks = static_cast<uint8_t>(
          s.Value(4) == -1 ? 0 : attacker.CountBuffer(static_cast<uint32_t>(s.Value(4))));
      if (stacks > 0) s.Apply({stacks + 5});
      s.ApplyOnAttacker({1});
      if (s.Value(5) == 1) RemoveAll(attacker, s.Value(4));
      break;
    }
    case 2013: {
      const bool wasDead = s.Target().IsInDeathState();
      s.Apply({0, 1, 2});
      if (s.Target().IsInDeathState() && !wasDead) s.ApplyOnAttacker({3, 4, 5});
      break;
    }
    case 2014: {
      const auto stacks = static_cast<uint8_t>(CountOf(attacker, s.Value(2), s.Value(3)));
      s.Apply({0}, stacks);
      if (s.Value(5) == 1) RemoveAll(attacker, s.Value(2));
      s.Apply({1}, stacks);
      break;
    }
    default: break;  // the functions without work, and unknown ids
  }
}
