/*
 * Drives the passive skill page through refreshes and slot presses, and checks which skill each
 * slot holds, which slot is selected and what the skill panel shows. The base fixture supplies the
 * tables, the player's record and the learnt skills; a test that needs other values sets them
 * before RefreshDlg, where the page reads them. Presses go through the dialog's menu callback.
 */
#include <gtest/gtest.h>

#include "game/dialogs/heroes/tests/SkillDlgFixture.h"

namespace {

using namespace skilldlgtest;

class PassivePageTest : public SkillDlgTest {
 protected:
  // The base must run first, because building the page needs its layouts and tables. The page is
  // not refreshed here, so each test calls RefreshDlg itself once its data is ready.
  void SetUp() override {
    SkillDlgTest::SetUp();
    m_pPage = NewPage<CSkill_passive_dlg>();
  }
  void PressSlot(int i) { Press(m_pPage, m_pPage->GetMenuItem("bt_skill_num" + std::to_string(i))); }

  CSkill_passive_dlg* m_pPage = nullptr;
};

TEST_F(PassivePageTest, EntriesTenToTwentyOneFillTheTwelveSlotsInOrder) {
  Learn(kPassive, 4);
  m_pPage->RefreshDlg();
  ASSERT_EQ(m_pPage->GetSkillIDMap().size(), 12u);
  // Slot s holds the skill of entry 10 + s: slot 0 has 201 and slot 11 has 212.
  for (int slot = 0; slot < CSkill_passive_dlg::kSlotCount; ++slot) {
    EXPECT_EQ(m_pPage->GetSkillIDMap().at(static_cast<unsigned>(slot)), kPassive + static_cast<uint32_t>(slot));
    EXPECT_EQ(TextOf(m_pPage->GetSlot(slot).m_pName), "技能" + N(kPassive + static_cast<uint32_t>(slot)));
  }
  // Entries 9 and 22 border the passive range and are filled in the table, so a range off by one
  // would bring in 109 or 299.
  for (const auto& [slot, id] : m_pPage->GetSkillIDMap()) EXPECT_TRUE(id != kEntry9 && id != kEntry22) << slot;
  EXPECT_EQ(TextOf(m_pPage->GetSlot(0).m_pLevel), "4");
  EXPECT_EQ(m_pPage->GetCurSel(), 0);
  EXPECT_EQ(ButtonText(m_pPage->GetPanel().SkillUpButton()), "升级");
}

TEST_F(PassivePageTest, ASecondPressOnTheSelectedSlotOnlyStopsTheBlinking) {
  Learn(kPassive, 1);
  m_pPage->RefreshDlg();
  // The list must hold something before the press, or finding it empty afterwards would prove
  // nothing.
  ASSERT_FALSE(m_pPage->GetEffectList().empty());
  PressSlot(0);  // slot 0 is selected since the refresh
  EXPECT_TRUE(m_pPage->GetEffectList().empty());
  for (int slot = 1; slot < CSkill_passive_dlg::kSlotCount; ++slot) {
    EXPECT_FALSE(m_pPage->GetSlot(slot).m_pFrame->isVisible()) << slot;
  }
  EXPECT_TRUE(m_pPage->GetSlot(0).m_pFrame->isVisible());
  EXPECT_EQ(m_pPage->GetCurSel(), 0);
  EXPECT_EQ(TextOf(m_pPage->GetPanel().SkillName()), "技能" + N(kPassive));

  // Another slot: its frame fades in, its panel shows, and the old frame goes.
  PressSlot(3);
  EXPECT_EQ(m_pPage->GetCurSel(), 3);
  EXPECT_TRUE(m_pPage->GetSlot(3).m_pFrame->isVisible());
  EXPECT_FALSE(m_pPage->GetSlot(0).m_pFrame->isVisible());
  EXPECT_FALSE(m_pPage->GetSlot(0).m_pUnlearnt->isVisible());  // slot 0 is learnt
  // Slot 3 holds skill 204, which was never learnt, so the button offers learning instead of the
  // upgrade.
  EXPECT_EQ(ButtonText(m_pPage->GetPanel().SkillUpButton()), "学习");
}

TEST_F(PassivePageTest, WithoutADescriptionRowTheTemplatesTextsShow) {
  m_pPage->RefreshDlg();
  PressSlot(1);  // kNoDesc
  EXPECT_EQ(TextOf(m_pPage->GetPanel().SkillName()), "技能" + N(kNoDesc));
  EXPECT_EQ(TextOf(m_pPage->GetPanel().SkillText()), "模板" + N(kNoDesc));
  EXPECT_TRUE(m_pPage->GetPanel().SkillText()->isVisible());
}

TEST_F(PassivePageTest, PressesBeyondTheTwelveSlotsChangeNothing) {
  m_pPage->RefreshDlg();
  PressSlot(2);
  // The layout has sixteen buttons for twelve slots, so 12 to 15 can really be pressed. Slot 2 and
  // its skill 203 must stay selected.
  for (int button = 12; button < 16; ++button) {
    PressSlot(button);
    EXPECT_EQ(m_pPage->GetCurSel(), 2) << button;
    EXPECT_EQ(m_pPage->GetCurSkillID(), static_cast<int>(kPassive + 2)) << button;
  }
}

// A slot without a skill counts as one not learnt, so the selection refresh
// marks it.
TEST_F(PassivePageTest, SlotsWithoutASkillShowTheNotLearntMark) {
  m_Players.m_Own.m_CharInfo.m_ZhiYe = 2;  // one passive skill, in slot 0
  m_pPage->RefreshDlg();
  ASSERT_EQ(m_pPage->GetSkillIDMap().size(), 1u);
  ASSERT_EQ(m_pPage->GetCurSel(), 0);
  for (int slot = 1; slot < CSkill_passive_dlg::kSlotCount; ++slot) {
    EXPECT_TRUE(m_pPage->GetSlot(slot).m_pUnlearnt->isVisible()) << slot;
  }
}

TEST_F(PassivePageTest, EveryRefreshReadsTheProfession) {
  m_pPage->RefreshDlg();
  EXPECT_EQ(m_pPage->GetSkillIDMap().size(), 12u);
  m_Players.m_Own.m_CharInfo.m_ZhiYe = 2;  // another character: one passive skill
  m_pPage->RefreshDlg();
  // The map is rebuilt, not added to: twelve entries shrink to one, and slot 0 changes from 201 to
  // 206.
  ASSERT_EQ(m_pPage->GetSkillIDMap().size(), 1u);
  EXPECT_EQ(m_pPage->GetSkillIDMap().at(0), kPassive + 5);
}

}  // namespace
