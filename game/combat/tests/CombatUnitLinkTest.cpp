/*
 * Checks which skill manager a battle unit works with and how skills get into it. While the battle
 * unit hooks are installed, the own player, marked by its global id, shares the client skill
 * system's manager, and other units have their own. Skills arrive from a list of records or with
 * an announced player, and the tests also make sure that filling another unit's manager leaves the
 * shared one empty. Copies stored with a unit stand apart from its manager.
 */
#include "game/combat/skill/CCombatUnitLink.h"

#include <gtest/gtest.h>

#include "game/combat/tests/CombatStage.h"
#include "game/protocol/BuddyInfo.h"

namespace {

using namespace combattest;
using namespace skilltest;

using CombatUnitLinkTest = CombatStage;

TEST_F(CombatUnitLinkTest, TheOwnPlayerUsesTheSkillSystemsManagerEveryOtherUnitItsOwn) {
  CCombatUnit* own = Unit(PERSON_TYPE_PLAYER, 1, gx::GxPoint(2, 1), true);
  CCombatUnit* other = Unit(PERSON_TYPE_PLAYER);
  CCombatUnit* monster = Unit(PERSON_TYPE_MONSTER);
  EXPECT_EQ(own->GetSkillDataMng(), &Mng());
  EXPECT_NE(other->GetSkillDataMng(), &Mng());
  EXPECT_NE(monster->GetSkillDataMng(), other->GetSkillDataMng());
  // Without the skill system's hooks every unit keeps its own.
  SetBattleUnitHooks(nullptr);
  // The same unit now gives another manager, so the choice is made at the call and not fixed when
  // the unit is created.
  EXPECT_NE(own->GetSkillDataMng(), &Mng());
}

TEST_F(CombatUnitLinkTest, ARecordsSkillsJoinTheUnitOnceAndCoolDownWithItsFrames) {
  CCombatUnit* monster = Unit(PERSON_TYPE_MONSTER);
  CGLSkillDataMng_SwardSoul* mng = monster->GetSkillDataMng();
  mng->AddSkillByID(kSure, 7);
  m_UnitHooks.AddSkills(*monster, {Record(kSure), Record(kStrike, 0.5f), Record(kUnknown), Record(kNoLogic)});
  EXPECT_EQ(mng->GetSkillData(kSure)->GetSkillLevel(), 7);  // known already: kept
  // kSure was there, kStrike and kNoLogic join, kUnknown is left out: 1 + 2 = 3.
  EXPECT_EQ(mng->GetTotalSkillDataIDMap().size(), 3u);
  EXPECT_EQ(mng->GetSkillData(kStrike)->GetOwnMng(), mng);
  EXPECT_TRUE(mng->IsCoolSkill(kStrike));

  EXPECT_TRUE(m_UnitHooks.HasSkillData(*monster, kStrike));
  EXPECT_TRUE(m_UnitHooks.HasSkillData(*monster, kNoLogic));
  EXPECT_FALSE(m_UnitHooks.HasSkillData(*monster, kQuick));
  // 0.6 is more than the 0.5 that kStrike still had to cool.
  m_UnitHooks.UpdateSkillMng(*monster, 0.6f);
  EXPECT_FALSE(mng->IsCoolSkill(kStrike));
  EXPECT_TRUE(Mng().GetTotalSkillDataIDMap().empty());  // the own player's untouched
}

TEST_F(CombatUnitLinkTest, AnAnnouncedPlayerTakesItsRecordsSkillsThenItsProfessionsCombos) {
  SActBuddyInfo record;
  record.m_SkillMap[kStrike] = Record(kStrike);
  record.m_SkillMap[kQuick] = Record(kQuick, 1.0f);
  record.m_PutonSkills.SetPutonSkills({kQuick, 0xFFFFFFFF, kStrike, 0xFFFFFFFF});
  CCombatUnit* other = Unit(PERSON_TYPE_PLAYER);
  other->m_nProfession = 2;
  other->GetSkillDataMng()->AddSkillByID(kSure, 1);  // replaced
  AddPlayerSkills(other, record);
  CGLSkillDataMng_SwardSoul* mng = other->GetSkillDataMng();
  EXPECT_EQ(mng->GetSkillData(kSure), nullptr);
  EXPECT_NE(mng->GetSkillData(kStrike), nullptr);
  EXPECT_TRUE(mng->IsCoolSkill(kQuick));
  // Slots count from 0, and kStrike is third in the array.
  EXPECT_EQ(mng->GetSkill_Puton().GetSlotOfSkill(kStrike), 2);
  for (uint32_t combo : kComboSkills.at(2)) EXPECT_NE(mng->GetSkillData(combo), nullptr) << combo;
  // Two skills of the record plus the combos. kSure is gone, so the record replaces the old skills
  // and doesn't add to them.
  EXPECT_EQ(mng->GetTotalSkillDataIDMap().size(), 2 + kComboSkills.at(2).size());
  EXPECT_TRUE(Mng().GetTotalSkillDataIDMap().empty());  // never the own player's

  CCombatUnit* own = Unit(PERSON_TYPE_PLAYER, 1, gx::GxPoint(2, 1), true);
  AddPlayerSkills(own, record);
  EXPECT_EQ(Mng().GetTotalSkillDataIDMap().size(), 2 + kComboSkills.at(1).size());
}

TEST_F(CombatUnitLinkTest, StoredSkillCopiesBelongToNoManager) {
  CCombatUnit* unit = Unit(PERSON_TYPE_MONSTER);
  unit->GetSkillDataMng()->AddSkillByID(kStrike, 2);
  CGLSkillData_SwardSoul* stored = unit->StoreSkillData(*unit->GetSkillDataMng()->GetSkillData(kStrike));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->GetSkillLevel(), 2);
  EXPECT_EQ(stored->GetOwnMng(), nullptr);
  // With no manager to report to, the copy cools alone, and the unit's own kStrike stays ready.
  stored->StartCoolDown(1);
  EXPECT_FALSE(unit->GetSkillDataMng()->IsCoolSkill(kStrike));
  // Another copy of the id replaces the first in place.
  CGLSkillData_SwardSoul again(Record(kStrike), FindSkillTemplate(kStrike));
  // The address stays the same, so a pointer from the first store remains usable but now shows the
  // new data, level 3 in place of 2.
  EXPECT_EQ(unit->StoreSkillData(again), stored);
  EXPECT_EQ(stored->GetSkillLevel(), 3);
  // A skill without a template can't be stored and gives null.
  CGLSkillData_SwardSoul none(SSkillDataInfo_SwardSoul(), nullptr);
  EXPECT_EQ(unit->StoreSkillData(none), nullptr);
}

}  // namespace
