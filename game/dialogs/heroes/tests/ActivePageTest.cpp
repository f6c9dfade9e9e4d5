/*
 * Tests the page of active skills by refreshing it, pressing its buttons and reading back widgets,
 * selection and sent messages. The fixture supplies the tables, the player's own record and the
 * learnt and put-on skills; a test changes these first and then calls RefreshDlg, which brings the
 * page up to date. The cases cover filling the buttons, blinking, selection, the put-on slots and
 * the requests of the put-on button.
 */
#include <gtest/gtest.h>

#include "game/dialogs/heroes/tests/SkillDlgFixture.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/SkillRequestRecords.h"
#include "gx/sprites/GxSprite.h"

namespace {

using namespace skilldlgtest;
using nettest::CTagged;

class ActivePageTest : public SkillDlgTest {
 protected:
  // The page is made on first use, so a test can load tables or learn skills before it exists.
  CSkill_active_dlg* Page() {
    if (!m_pPage) m_pPage = NewPage<CSkill_active_dlg>();
    return m_pPage;
  }
  void PressButton(int i) { Press(Page(), Page()->GetSlot(i).m_pButton); }
  // Blinking needs a visible frame and a sprite in it with exactly one running action, so an
  // action started twice fails too.
  bool Blinking(int i) {
    gx::GxNode* frame = Page()->GetSlot(i).m_pFrame;
    gx::GxNode* sprite = frame->getChildByTag(151);
    return frame->isVisible() && sprite && sprite->numberOfRunningActions() == 1;
  }
  gx::_gxColor3B IconColour(int i) {
    auto* picture = dynamic_cast<gx::GxSprite*>(Page()->GetSlot(i).m_pIcon->getChildByTag(100004));
    // A missing picture gives black, which matches neither the white nor the grey that the tests
    // expect.
    return picture ? picture->getColor() : gx::_gxColor3B{0, 0, 0};
  }

  CSkill_active_dlg* m_pPage = nullptr;
};

TEST_F(ActivePageTest, EntriesFillTheButtonsInOrderAndAnEmptyEntryHidesItsButton) {
  std::map<int, uint32_t> skills = ProfessionOneSkills();
  // Skill 0 makes entry 3 an empty one; the other entries keep their skills.
  skills[3] = 0;
  LoadTables(skills);
  Learn(kActive, 2);
  Page()->RefreshDlg();
  for (int i = 0; i < CSkill_active_dlg::kButtonCount; ++i) {
    SCOPED_TRACE(i);
    const SSkillSlot& slot = Page()->GetSlot(i);
    EXPECT_EQ(slot.m_pButton->isVisible(), i != 3);
    EXPECT_FALSE(slot.m_pLock->isVisible());
    if (i == 3) {
      EXPECT_FALSE(slot.m_pIcon->isVisible());
      // The empty entry gets no key in the map, and the later skills do not move up: button 4
      // still holds kActive + 4.
      EXPECT_EQ(Page()->GetSkillIDMap().count(3), 0u);
      continue;
    }
    EXPECT_EQ(Page()->GetSkillIDMap().at(static_cast<unsigned>(i)), kActive + static_cast<uint32_t>(i));
    EXPECT_EQ(TextOf(slot.m_pName), "技能" + N(kActive + static_cast<uint32_t>(i)));
  }
  // Learnt: white icon, its level, no mark; not learnt: grey and level "0".
  EXPECT_EQ(IconColour(0).r, 255);
  EXPECT_EQ(TextOf(Page()->GetSlot(0).m_pLevel), "2");
  EXPECT_FALSE(Page()->GetSlot(0).m_pUnlearnt->isVisible());
  // Half brightness in each channel is the grey of a skill that is not learnt.
  EXPECT_EQ(IconColour(1).r, 127);
  EXPECT_EQ(IconColour(1).g, 127);
  EXPECT_EQ(TextOf(Page()->GetSlot(1).m_pLevel), "0");
}

TEST_F(ActivePageTest, LearnableSkillsBlinkUntilAnyPressAndAgainAfterTheNextRefresh) {
  Learn(kActive, 1);
  m_Players.m_Own.m_CharInfo.m_Level = 3;  // kHighLevel needs 4: not learnable
  Page()->RefreshDlg();
  // Button 0 is left out because its skill is learnt, button 1 because the player's level 3 is
  // below the 4 it needs.
  const std::vector<int> learnable = {2, 3, 4, 5, 6, 7};
  EXPECT_EQ(Page()->GetEffectList(), learnable);
  for (int i : learnable) {
    EXPECT_TRUE(Blinking(i)) << i;
    // A skill that can be learnt blinks instead of carrying the mark for skills not learnt; button
    // 1 below shows the opposite case.
    EXPECT_FALSE(Page()->GetSlot(i).m_pUnlearnt->isVisible()) << i;
  }
  EXPECT_FALSE(Blinking(1));
  EXPECT_TRUE(Page()->GetSlot(1).m_pUnlearnt->isVisible());

  // Button 1 is not blinking itself, which shows that a press on any button stops all the others.
  PressButton(1);
  EXPECT_TRUE(Page()->GetEffectList().empty());
  for (int i : learnable) EXPECT_FALSE(Page()->GetSlot(i).m_pFrame->isVisible()) << i;
  EXPECT_EQ(Page()->GetCurSel(), 1);
  EXPECT_EQ(Page()->GetCurSkillID(), static_cast<int>(kHighLevel));

  // Nothing was learnt in between, so the refresh finds the same skills and starts them blinking
  // again.
  Page()->RefreshDlg();
  EXPECT_EQ(Page()->GetEffectList(), learnable);
  EXPECT_TRUE(Blinking(4));
}

TEST_F(ActivePageTest, TheFirstRefreshSelectsButtonZeroAndLaterOnesKeepTheSelection) {
  Page()->RefreshDlg();
  EXPECT_EQ(Page()->GetCurSel(), 0);
  EXPECT_EQ(Page()->GetCurSkillID(), static_cast<int>(kActive));
  EXPECT_TRUE(Page()->GetSlot(0).m_pFrame->isVisible());
  PressButton(1);
  Page()->RefreshDlg();
  EXPECT_EQ(Page()->GetCurSel(), 1);
  // The panel has to follow the kept selection too, not only the button index.
  EXPECT_EQ(TextOf(Page()->GetPanel().SkillName()), "技能" + N(kHighLevel));
}

TEST_F(ActivePageTest, WithoutARowOrWithAnEmptyFirstEntryTheSelectionFallsBack) {
  // Profession 0 has no row: nothing is selected and the buttons keep the reset look.
  m_Players.m_Own.m_CharInfo.m_ZhiYe = 0;
  Page()->RefreshDlg();
  EXPECT_EQ(Page()->GetCurSel(), -1);
  EXPECT_FALSE(Page()->GetSlot(0).m_pIcon->isVisible());
  EXPECT_EQ(TextOf(Page()->GetSlot(0).m_pLevel), "0");
  // Profession 2's entry 0 has no template: button 0 is selected with skill 0.
  m_Players.m_Own.m_CharInfo.m_ZhiYe = 2;
  // The same page goes on from having no selection, so this refresh has to select button 0 afresh.
  Page()->RefreshDlg();
  EXPECT_EQ(Page()->GetCurSel(), 0);
  EXPECT_EQ(Page()->GetCurSkillID(), 0);
  EXPECT_EQ(ButtonText(Page()->GetPanel().SkillUpButton()), "学习");
  EXPECT_EQ(ButtonText(Page()->GetSkillDown()), "装备");
  EXPECT_FALSE(Page()->GetSkillDown()->isEnabled());
}

TEST_F(ActivePageTest, AFilledPutOnSlotOffersTheTakeOffAndAnEmptyOneChangesNothing) {
  Learn(kActive, 3);
  Learn(kActive + 4, 1);
  PutOn({kActive, CSkillPutonSystem::kEmpty, CSkillPutonSystem::kEmpty, CSkillPutonSystem::kEmpty});
  Page()->RefreshDlg();
  // The first refresh selects button 0, whose skill kActive lies in slot 0, so the button offers
  // to take it off.
  EXPECT_EQ(ButtonText(Page()->GetSkillDown()), "卸下");  // the selected skill is on
  EXPECT_TRUE(Page()->GetPutonIcon(0)->isVisible());
  EXPECT_FALSE(Page()->GetPutonIcon(1)->isVisible());
  EXPECT_EQ(TextOf(Page()->GetPutonLevel(0)), "3");
  EXPECT_EQ(TextOf(Page()->GetPutonName(0)), "技能" + N(kActive));

  // Skill kActive + 4 is learnt but not put on, so the button changes to putting on. The empty
  // slot pressed next must leave that as it is.
  PressButton(4);
  EXPECT_EQ(ButtonText(Page()->GetSkillDown()), "装备");
  Press(Page(), Page()->GetPutonButton(1));
  EXPECT_EQ(ButtonText(Page()->GetSkillDown()), "装备");
  EXPECT_TRUE(Page()->GetPanel().SkillUpButton()->isEnabled());
  Press(Page(), Page()->GetPutonButton(0));
  EXPECT_EQ(ButtonText(Page()->GetSkillDown()), "卸下");
  EXPECT_TRUE(Page()->GetSkillDown()->isEnabled());
  // With a filled slot selected, the learn button is off, while the panel keeps the skill chosen
  // before.
  EXPECT_FALSE(Page()->GetPanel().SkillUpButton()->isEnabled());
  EXPECT_EQ(Page()->GetCurSkillID(), static_cast<int>(kActive + 4));  // the panel's skill stays
}

// A put-on slot takes its skill's picture as the presentation row gives it:
// icon -1 hides the picture an earlier skill left there.
TEST_F(ActivePageTest, APutOnSlotShowsItsSkillsPictureOrNone) {
  Learn(kActive, 1);
  Learn(kNoPicture, 1);
  const uint32_t empty = CSkillPutonSystem::kEmpty;
  PutOn({kActive, empty, empty, empty});
  Page()->RefreshDlg();
  // The picture node is kept across the second refresh, so the last check shows that this same
  // node gets hidden.
  gx::GxNode* picture = Page()->GetPutonIcon(0)->getChildByTag(100004);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isVisible());
  PutOn({kNoPicture, empty, empty, empty});
  Page()->RefreshDlg();
  EXPECT_TRUE(Page()->GetPutonIcon(0)->isVisible());
  EXPECT_EQ(TextOf(Page()->GetPutonName(0)), "技能" + N(kNoPicture));
  EXPECT_FALSE(picture->isVisible());
}

TEST_F(ActivePageTest, SkillDownPutsOnInTheFirstFreeSlotTakesOffWithMinusOneAndSendsNothingElse) {
  // The recorder has to be listening before the first press, or the first request would be missed.
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  Learn(kActive, 1);
  Learn(kActive + 1, 1);
  Learn(kActive + 4, 1);
  // Slots 0 and 2 are filled, so slot 1 is the first free one although slot 3 is empty as well.
  PutOn({kActive + 1, CSkillPutonSystem::kEmpty, kActive + 2, CSkillPutonSystem::kEmpty});
  Page()->RefreshDlg();
  // The selected learnt skill 101 goes into slot 1, the first free one.
  Press(Page(), Page()->GetSkillDown());
  // An empty slot takes nothing off.
  Press(Page(), Page()->GetPutonButton(3));
  Press(Page(), Page()->GetSkillDown());
  // Slot 2 takes its skill off.
  Press(Page(), Page()->GetPutonButton(2));
  Press(Page(), Page()->GetSkillDown());
  // With four skills on, a fifth goes nowhere.
  PutOn({kActive + 1, kActive + 2, kActive + 3, kActive + 5});
  PressButton(4);
  EXPECT_EQ(ButtonText(Page()->GetSkillDown()), "装备");
  Press(Page(), Page()->GetSkillDown());
  // A skill not learnt: its button is disabled, and the skill system sends nothing either.
  PressButton(6);
  EXPECT_FALSE(Page()->GetSkillDown()->isEnabled());
  // Called directly, past the disabled button, to test the refusal behind it.
  Page()->OnSkillDown();

  // Waits for three messages though two are expected, so that an unwanted third one would be
  // noticed.
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(3);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_SKILL_PutonSkill);
  // The payload is the slot index followed by the skill ID.
  EXPECT_EQ(sent[0].m_Payload, CTagged().ULong(1).ULong(kActive).Get());
  EXPECT_EQ(sent[1].m_nId, NMSG_C_GS_SKILL_PutonSkill);
  // The same message takes a skill off: slot 2 with -1 as an unsigned 32-bit value in place of the
  // skill ID.
  EXPECT_EQ(sent[1].m_Payload, CTagged().ULong(2).ULong(0xFFFFFFFF).Get());
}

}  // namespace
