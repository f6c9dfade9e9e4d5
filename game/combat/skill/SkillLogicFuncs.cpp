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

// Decides which of the ten entries of a logic row take effect on a hit and applies them through
// ApplySkillEffect. RunLogicFunc picks a function by the row's id; the working ones hand a rule to
// ApplyRule, which checks the block and wraps it in a CSlots. An entry may be read as an effect
// slot or as a plain number, such as a percent, a buffer id or a count, as the rule decides. The
// rules work on the caller's block and change its effect and target on the way, so the order of
// applying, counting and removing matters.
constexpr uint8_t kCoolingState = 3;

// The slots and values of one application, and the slots applied to the
// block's target or to the attacker.
class CSlots {
 public:
  CSlots(BattleUnitSkillCommonManager& engine, SSkillLgcPara& para) : m_Engine(engine), m_Para(para) {}

  bool Has(int slot) const { return m_Para.m_pLgcData->GetSkillEffect(slot) != nullptr; }
  // Read as signed, so a stored 4294967295 comes out as the -1 that the buffer helpers below take
  // as no buffer.
  int Value(int slot) const { return static_cast<int32_t>(m_Para.m_pLgcData->m_EffectIDs[slot]); }
  // The chance roll of a value in percent.
  bool Rolls(int slot) const { return CBattleFormula::RandRateHit(static_cast<float>(Value(slot)) / 100); }

  // Applies the slots in the order listed and skips those without a row. Results are dropped, so a
  // refused slot does not hold up the next. The block's m_pEffect stays on the last applied row.
  void Apply(std::initializer_list<int> slots, uint8_t extra = 0) {
    for (int slot : slots) {
      const SSkillEffectInfo* row = m_Para.m_pLgcData->GetSkillEffect(slot);
      if (!row) continue;
      m_Para.m_pEffect = row;
      m_Engine.ApplySkillEffect(m_Para, extra);
    }
  }
  // Aims the shared block at the attacker for these slots, then restores the target; without that,
  // Target() and later slots of the same rule would mean the attacker. These slots get no extra
  // level.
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
    // The count is never negative, so the default stop of -1 is never met and the whole list is
    // walked. A stop of 0 ends at once with 0, so a rule that asks for 0 stacks is met by a unit
    // with none.
    if (count == stop) break;
    if (buffer.m_pEffectInfo && buffer.m_BufferID == static_cast<uint32_t>(id)) ++count;
  }
  return count;
}

void RemoveAll(CSmBattleUnit& unit, int id, int most = 0) {
  if (id != -1) unit.RemoveBufferByID(static_cast<uint32_t>(id), most);
}

bool Carries(CSmBattleUnit& unit, int id) { return id != -1 && unit.HasBuffer(static_cast<uint32_t>(id)); }

// The skill in use is left out, so it does not clear its own cooldown; other skills are reset only
// while they are in state 3.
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
  // Counted before slot 0 is applied, then used as its extra level: with a stop value of 5 on a
  // level 10 skill, 3 stacks give a level 13 buffer and 8 stacks level 15. Without stacks slot 0
  // still applies, at the plain level.
  const int stacks = CountOf(counted, s.Value(1), s.Value(2));
  s.Apply({0}, static_cast<uint8_t>(stacks));
  if (s.Value(3) == 1) RemoveAll(counted, s.Value(1));
}

// 2002 and 2006: slots 5, 6 for value 2 stacks of value 4, slots 8, 9 for
// value 2 stacks of value 7, else slots 0, 1.
void ApplyTwoStacks(CSlots& s, CSmBattleUnit& counted) {
  bool reached = false;
  for (const auto& [id, slots] : {std::pair{4, std::pair{5, 6}}, std::pair{7, std::pair{8, 9}}}) {
    // Both pairs are tested and both may apply. The second count is taken after the first pair's
    // slots and removal, so it already sees what those changed.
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
      // With value 4 at 3 and value 7 at 5, 2 stacks leave tier 0, 3 or 4 give tier 1, and the
      // fifth gives tier 2 and ends the walk. Tier 0 returns before the removal, so its stacks
      // stay.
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
  // Keeps the list from running empty, so RandInt has a valid range on each draw: value 2 at 5
  // with rows in slots 3, 4 and 6 gives 3 draws, which apply each of them once in random order.
  draws = std::min(draws, static_cast<int>(candidates.size()));
  for (int i = 0; i < draws; ++i) {
    const int index = RandInt(0, static_cast<int>(candidates.size()) - 1);
    s.Apply({candidates[static_cast<size_t>(index)]});
    candidates.erase(candidates.begin() + index);
  }
}

void ApplyToggle(CSlots& s) {
  CSmBattleUnit& target = s.Target();
  // Read before anything is removed, since afterwards it could no longer tell an old buffer from
  // none and the effect would come straight back. Values 0 to 3 are used as buffer ids here:
  // switching on clears the other three, and a second use clears without applying.
  const bool on = Carries(target, s.Value(0));
  if (on) RemoveAll(target, s.Value(0));
  for (int slot : {1, 2, 3}) RemoveAll(target, s.Value(slot));
  if (!on) s.Apply({0});
}

}  // namespace

namespace {

// A rule on the block's slots: -1 (nothing applied) without the logic row,
// the attacker or the target, else 1.
template <class Rule>
int ApplyRule(BattleUnitSkillCommonManager& engine, SSkillLgcPara& para, Rule rule) {
  // The skill is not tested here, so a rule that reads it must have it tested first, as function
  // 100 does. ApplySkillEffect makes its own check of the block for each slot.
  if (!para.m_pLgcData || !para.m_pAttacker || !para.m_pTarget) return -1;
  CSlots s(engine, para);
  rule(s);
  return 1;
}

// The functions without work answer whether their units are there.
int BothThere(const CSmBattleUnit* attacker, const CSmBattleUnit* target) { return attacker && target ? 1 : -1; }

}  // namespace

// The block must have a logic row, which is read without a test; a missing attacker or target is
// left to the functions. Their results are dropped, and altSlots reaches only 1000 and 1001.
void BattleUnitSkillCommonManager::RunLogicFunc(SSkillLgcPara& para, uint8_t altSlots) {
  CSmBattleUnit* attacker = para.m_pAttacker;
  CSmBattleUnit* target = para.m_pTarget;
  switch (para.m_pLgcData->m_nLogicFuncID) {
    case 50: SkillLgcFunc_50(attacker, target); break;
    case 51: SkillLgcFunc_51(attacker, target); break;
    case 52: SkillLgcFunc_52(attacker, target); break;
    case 53: SkillLgcFunc_53(attacker, target); break;
    case 54: SkillLgcFunc_54(attacker, target); break;
    case 55: SkillLgcFunc_55(attacker, target); break;
    case 56: SkillLgcFunc_56(attacker, target); break;
    case 57: SkillLgcFunc_57(attacker, target); break;
    case 58: SkillLgcFunc_58(attacker); break;
    case 59: SkillLgcFunc_59(attacker, target); break;
    case 60: SkillLgcFunc_60(attacker, target); break;
    case 61: SkillLgcFunc_61(attacker, target); break;
    case 62: SkillLgcFunc_62(attacker, target); break;
    case 63: SkillLgcFunc_63(attacker, target); break;
    case 64: SkillLgcFunc_64(attacker, target); break;
    case 100: SkillLgcFunc_100(para); break;
    case 110: SkillLgcFunc_110(para); break;
    case 111: SkillLgcFunc_111(para); break;
    case 161: SkillLgcFunc_161(attacker); break;
    case 1000: SkillLgcFunc_1000(para, altSlots); break;
    case 1001: SkillLgcFunc_1001(para, altSlots); break;
    case 1002: SkillLgcFunc_1002(para); break;
    case 1003: SkillLgcFunc_1003(para); break;
    case 1004: SkillLgcFunc_1004(para); break;
    case 1005: SkillLgcFunc_1005(para); break;
    case 2000: SkillLgcFunc_2000(para); break;
    case 2001: SkillLgcFunc_2001(para); break;
    case 2002: SkillLgcFunc_2002(para); break;
    case 2003: SkillLgcFunc_2003(para); break;
    case 2004: SkillLgcFunc_2004(para); break;
    case 2005: SkillLgcFunc_2005(para); break;
    case 2006: SkillLgcFunc_2006(para); break;
    case 2007: SkillLgcFunc_2007(para); break;
    case 2008: SkillLgcFunc_2008(para); break;
    case 2009: SkillLgcFunc_2009(para); break;
    case 2010: SkillLgcFunc_2010(para); break;
    case 2011: SkillLgcFunc_2011(para); break;
    case 2012: SkillLgcFunc_2012(para); break;
    case 2013: SkillLgcFunc_2013(para); break;
    case 2014: SkillLgcFunc_2014(para); break;
    default: break;  // an unknown id does nothing
  }
}

int BattleUnitSkillCommonManager::SkillLgcFunc_50(CSmBattleUnit* attacker, CSmBattleUnit* target) {
  return BothThere(attacker, target);
}

int BattleUnitSkillCommonManager::SkillLgcFunc_51(CSmBattleUnit* attacker, CSmBattleUnit* target) {
  return BothThere(attacker, target);
}

int BattleUnitSkillCommonManager::SkillLgcFunc_52(CSmBattleUnit* attacker, CSmBattleUnit* target) {
  return BothThere(attacker, target);
}

int BattleUnitSkillCommonManager::SkillLgcFunc_53(CSmBattleUnit* attacker, CSmBattleUnit* target) {
  return BothThere(attacker, target);
}

// 54 to 57 ask for no unit.
int BattleUnitSkillCommonManager::SkillLgcFunc_54(CSmBattleUnit* /*attacker*/, CSmBattleUnit* /*target*/) { return 1; }

int BattleUnitSkillCommonManager::SkillLgcFunc_55(CSmBattleUnit* /*attacker*/, CSmBattleUnit* /*target*/) { return 1; }

int BattleUnitSkillCommonManager::SkillLgcFunc_56(CSmBattleUnit* /*attacker*/, CSmBattleUnit* /*target*/) { return 1; }

int BattleUnitSkillCommonManager::SkillLgcFunc_57(CSmBattleUnit* /*attacker*/, CSmBattleUnit* /*target*/) { return 1; }

int BattleUnitSkillCommonManager::SkillLgcFunc_58(CSmBattleUnit* attacker) { return attacker ? 1 : -1; }

int BattleUnitSkillCommonManager::SkillLgcFunc_59(CSmBattleUnit* /*attacker*/, CSmBattleUnit* /*target*/) { return 1; }

int BattleUnitSkillCommonManager::SkillLgcFunc_60(CSmBattleUnit* attacker, CSmBattleUnit* target) {
  return BothThere(attacker, target);
}

int BattleUnitSkillCommonManager::SkillLgcFunc_61(CSmBattleUnit* attacker, CSmBattleUnit* target) {
  return BothThere(attacker, target);
}

int BattleUnitSkillCommonManager::SkillLgcFunc_62(CSmBattleUnit* attacker, CSmBattleUnit* target) {
  return BothThere(attacker, target);
}

int BattleUnitSkillCommonManager::SkillLgcFunc_63(CSmBattleUnit* /*attacker*/, CSmBattleUnit* /*target*/) { return 1; }

int BattleUnitSkillCommonManager::SkillLgcFunc_64(CSmBattleUnit* attacker, CSmBattleUnit* target) {
  return BothThere(attacker, target);
}

int BattleUnitSkillCommonManager::SkillLgcFunc_100(SSkillLgcPara& para) {
  // ResetCoolingSkills reads the id of the skill, which ApplyRule does not test.
  if (!para.m_pSkill) return -1;
  return ApplyRule(*this, para, [](CSlots& s) { ResetCoolingSkills(s); });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_110(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) {
    s.Apply({0, 1, 2});
    s.ApplyOnAttacker({3, 4, 5});
  });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_111(SSkillLgcPara& /*para*/) { return 1; }

int BattleUnitSkillCommonManager::SkillLgcFunc_161(CSmBattleUnit* attacker) { return attacker ? 1 : -1; }

int BattleUnitSkillCommonManager::SkillLgcFunc_1000(SSkillLgcPara& para, uint8_t altSlots) {
  return ApplyRule(*this, para, [altSlots](CSlots& s) {
    // The ten slots form two interleaved sets, even and odd; altSlots picks the one this hit
    // applies.
    altSlots ? s.Apply({1, 3, 5, 7, 9}) : s.Apply({0, 2, 4, 6, 8});
  });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_1001(SSkillLgcPara& para, uint8_t altSlots) {
  return ApplyRule(*this, para, [altSlots](CSlots& s) {
    // altSlots changes only the basic set. Entry 6 is no effect here but the percent chance for
    // slots 7 to 9, which share one roll after either set.
    altSlots ? s.Apply({3, 4, 5}) : s.Apply({0, 1, 2});
    if (s.Rolls(6)) s.Apply({7, 8, 9});
  });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_1002(SSkillLgcPara& para) { return ApplyRule(*this, para, ApplyToggle); }

int BattleUnitSkillCommonManager::SkillLgcFunc_1003(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) {
    // Each odd entry is the chance of the slot before it, rolled on its own, so a hit may apply
    // none or all four. Asking Has first spares the roll for an empty slot.
    if (s.Has(4) && s.Rolls(5)) s.Apply({4});
    if (s.Has(6) && s.Rolls(7)) s.Apply({6});
    if (s.Has(0) && s.Rolls(1)) s.ApplyOnAttacker({0});
    if (s.Has(2) && s.Rolls(3)) s.ApplyOnAttacker({2});
  });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_1004(SSkillLgcPara& para) { return ApplyRule(*this, para, ApplyDrawn); }

int BattleUnitSkillCommonManager::SkillLgcFunc_1005(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) {
    s.Apply({0, 1});
    // The second chance is rolled only when the first fails: with 30 and 50 percent, slots 3 and 4
    // come in 30 of 100 hits on average, slots 6 and 7 in 35, and neither pair in 35.
    if (s.Rolls(2)) {
      s.Apply({3, 4});
    } else if (s.Rolls(5)) {
      s.Apply({6, 7});
    }
  });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2000(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) { ApplyByHealth(s, s.Target()); });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2001(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) { ApplyStacks(s, s.Target()); });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2002(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) { ApplyTwoStacks(s, s.Target()); });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2003(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) { ApplyTiers(s, s.Target()); });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2004(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) { ApplyByHealth(s, s.Attacker()); });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2005(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) { ApplyStacks(s, s.Attacker()); });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2006(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) { ApplyTwoStacks(s, s.Attacker()); });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2007(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) { ApplyTiers(s, s.Attacker()); });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2008(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) {
    CSmBattleUnit& attacker = s.Attacker();
    s.ApplyOnAttacker({0});
    s.Apply({1});
    // Counted after slot 0, so a stack which that slot puts on the attacker is included: with
    // value 3 at 3 and two stacks before the hit, this same hit can reach the bonus slots.
    if (CountOf(attacker, s.Value(2), s.Value(3)) == s.Value(3)) {
      s.ApplyOnAttacker({5, 7});
      s.Apply({6, 8});
    }
    if (s.Value(4) == 1) RemoveAll(attacker, s.Value(2));
  });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2009(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) {
    s.Apply({0});
    if (s.Rolls(1)) s.Apply({2});
    if (Carries(s.Attacker(), s.Value(3))) {
      if (s.Rolls(4)) s.ApplyOnAttacker({5});
      if (s.Rolls(6)) s.Apply({7});
    }
  });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2010(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) {
    CSmBattleUnit& attacker = s.Attacker();
    if (Carries(attacker, s.Value(2))) {
      s.Apply({4, 5});
      // Value 3 is both switch and limit: 2 is passed on as the most to remove, while 0 or less
      // leaves the buffer alone. The slots come first, so they run while the attacker still
      // carries it.
      if (s.Value(3) > 0) RemoveAll(attacker, s.Value(2), s.Value(3));
    } else {
      s.Apply({0, 1});
    }
  });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2011(SSkillLgcPara& para) {
  return para.m_pLgcData && para.m_pAttacker ? 1 : -1;
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2012(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) {
    CSmBattleUnit& attacker = s.Attacker();
    s.Apply({0});
    if (s.Rolls(2)) s.ApplyOnAttacker({3});
    // Counted before slot 1 goes to the attacker, so a stack added by that slot has no say in this
    // hit. The count picks the slot: 1 stack gives slot 6, 4 stacks give slot 9, none skips the
    // step.
    const auto stacks =
        static_cast<uint8_t>(s.Value(4) == -1 ? 0 : attacker.CountBuffer(static_cast<uint32_t>(s.Value(4))));
    if (stacks > 0) s.Apply({stacks + 5});
    s.ApplyOnAttacker({1});
    if (s.Value(5) == 1) RemoveAll(attacker, s.Value(4));
  });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2013(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) {
    // Noted before the slots run, so that slots 3 to 5 reward the attacker only for a death during
    // this hit, not for hitting a unit already dead.
    const bool wasDead = s.Target().IsInDeathState();
    s.Apply({0, 1, 2});
    if (s.Target().IsInDeathState() && !wasDead) s.ApplyOnAttacker({3, 4, 5});
  });
}

int BattleUnitSkillCommonManager::SkillLgcFunc_2014(SSkillLgcPara& para) {
  return ApplyRule(*this, para, [](CSlots& s) {
    // Counted once for both slots: with 3 stacks each gets 3 extra levels, even if the removal
    // between them clears the stacks. Removing before slot 1 also leaves alone what slot 1 adds.
    const auto stacks = static_cast<uint8_t>(CountOf(s.Attacker(), s.Value(2), s.Value(3)));
    s.Apply({0}, stacks);
    if (s.Value(5) == 1) RemoveAll(s.Attacker(), s.Value(2));
    s.Apply({1}, stacks);
  });
}
