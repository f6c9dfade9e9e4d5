// The big-skill show, the area effects of group skills and the bouts'
// line-ups on the battle screen.
#include <gtest/gtest.h>

#include <string>

#include "game/dialogs/battle/CBattleScreenEvents.h"
#include "game/dialogs/battle/tests/BattleEventsFixture.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/SkillIcon.h"
#include "gx/sprites/GxSprite.h"

namespace battletest {
namespace {

// Seconds at full speed: the slide takes 0.577 × 1.3 = 0.75 and the whole show 1.116 × 1.3 = 1.45.
// The test that lines up with 0.5 multiplies both by 0.5 before it waits.
constexpr float kShowMove = 0.577f * 1.3f;
constexpr float kShowAll = (0.577f + 0.385f + 0.154f) * 1.3f;

class BattleShowEventsTest : public BattleEventsTest {
 protected:
  gx::GxNode* Image(const std::string& name) { return m_pScreen->GetImage(name); }
  static std::string Numbered(const char* name, int i) { return name + std::to_string(i); }
  // Exactly one effect may hang under the root window, so a test that plays a second show must
  // first let the earlier flash end. A failed ASSERT returns from this helper, not from the
  // calling test.
  void ExpectFlash() {
    const std::vector<CSmEffectNormal*> flashes = Effects(m_pScreen->GetRootWnd());
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(XY(flashes[0]->getPosition()), XY(480, 320));
    EXPECT_EQ(flashes[0]->getScaleX(), 4.0f);
    EXPECT_EQ(flashes[0]->getScaleY(), 2.0f);
    EXPECT_EQ(flashes[0]->getZOrder(), 32000);
    EXPECT_TRUE(Shows(flashes[0], "DaZhao", flashes[0]->GetSprite()));
  }
};

TEST_F(BattleShowEventsTest, ABigSkillSlidesTheHeroHeadAndTheCaptionWithTheirCopiesThenHidesThem) {
  LineUp(1, 1, 0.5f);
  Play(Event(eBattleEvent_BigSkillShow, 0, 1, kAreaOneRow));
  gx::GxNode* head = Image("pic_BigSkillHeadShow");
  gx::GxNode* caption = Image("pic_Big_Skill_Desc");
  EXPECT_TRUE(head->isVisible());
  EXPECT_EQ(XY(head->getPosition()), XY(1200, 323));
  ASSERT_NE(FindCardHead(head), nullptr);
  EXPECT_EQ(FindCardHead(head)->getOpacity(), 255);
  EXPECT_EQ(XY(caption->getPosition()), XY(400, 783));
  EXPECT_TRUE(ShowsPicture(caption, "set:NewCommon_102 image:label_BaoJi"));
  // Copy i has 255 × (1 − 0.15 × i) cut to a whole number: copy 1 gives 216.75, so 216, and copy 5
  // gives 63.75, so 63. The places begin 100 points behind the original and go on in steps of 90:
  // 1200 + 100 = 1300, then 1390.
  const int opacities[] = {216, 178, 140, 102, 63};
  const int headX[] = {1300, 1390, 1480, 1570, 1660};
  const int captionY[] = {883, 973, 1063, 1153, 1243};
  for (int i = 1; i <= 5; ++i) {
    gx::GxNode* headCopy = Image(Numbered("pic_BigSkillHeadShow", i));
    gx::GxNode* captionCopy = Image(Numbered("pic_Big_Skill_Desc", i));
    EXPECT_EQ(XY(headCopy->getPosition()), XY(headX[i - 1], 323)) << i;
    // The order falls as the copy's number grows, so copy 1, the nearest to the head, ranks above
    // copy 5.
    EXPECT_EQ(headCopy->getZOrder(), 40000 - i);
    ASSERT_NE(FindCardHead(headCopy), nullptr);
    EXPECT_EQ(FindCardHead(headCopy)->getOpacity(), opacities[i - 1]) << i;
    EXPECT_EQ(XY(captionCopy->getPosition()), XY(400, captionY[i - 1])) << i;
    EXPECT_EQ(captionCopy->getZOrder(), 35000 - i);
    EXPECT_EQ(GetWindowSprite(captionCopy)->getOpacity(), opacities[i - 1]) << i;
  }
  ExpectFlash();
  // 0.375 s for the slide plus a margin of 0.05 s: the head and the caption have arrived, while
  // the fifth head copy, with its longer way, must still be moving.
  Run(kShowMove * 0.5f + 0.05f);
  EXPECT_EQ(XY(head->getPosition()), XY(283, 323));
  EXPECT_EQ(XY(caption->getPosition()), XY(400, 320));
  EXPECT_NE(XY(Image("pic_BigSkillHeadShow5")->getPosition()), XY(283, 323));
  // The copies move at the head's speed: the last, 1377 points out, takes
  // 1377 ÷ (917 ÷ T) × 0.5 = 0.563 s; the caption's, 923 points, 0.748 s.
  Run(0.175f);
  // 0.425 + 0.175 = 0.6 s have passed, more than the 0.563 s of the last head copy but less than
  // the 0.748 s of the last caption copy, whose place is therefore not checked here.
  EXPECT_EQ(XY(Image("pic_BigSkillHeadShow5")->getPosition()), XY(283, 323));
  EXPECT_TRUE(head->isVisible());
  // Brings the clock to about 0.95 s, past the scaled end of the show at 0.725 s.
  Run((kShowAll - kShowMove) * 0.5f);
  EXPECT_FALSE(head->isVisible());
  EXPECT_FALSE(caption->isVisible());
  EXPECT_EQ(FindCardHead(head)->getOpacity(), 0);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(Image(Numbered("pic_BigSkillHeadShow", i))->isVisible()) << i;
    EXPECT_FALSE(Image(Numbered("pic_Big_Skill_Desc", i))->isVisible()) << i;
  }
}

TEST_F(BattleShowEventsTest, WithoutItsAttackerSlotTheShowStillSlidesTheCaptionAndFlashes) {
  LineUp(1, 1);
  // Neither number is one of a side's slots 0 to 5, so there is no fighter whose head could be
  // shown; the caption comes from the row and does not need one.
  for (int slot : {6, 255}) {
    Play(Event(eBattleEvent_BigSkillShow, slot, 0, kAreaOneRow));
    EXPECT_FALSE(Image("pic_BigSkillHeadShow")->isVisible()) << slot;
    EXPECT_FALSE(Image("pic_BigSkillHeadShow1")->isVisible()) << slot;
    EXPECT_TRUE(Image("pic_Big_Skill_Desc")->isVisible()) << slot;
    EXPECT_TRUE(Image("pic_Big_Skill_Desc3")->isVisible()) << slot;
    ExpectFlash();
    // Lets the show and its flash end; otherwise ExpectFlash would count two flashes on the next
    // pass.
    Run(2.0f);
  }
  // Without a row there is no caption either; the flash stays.
  Play(Event(eBattleEvent_BigSkillShow, 9, 0, kMissingRow));
  EXPECT_FALSE(Image("pic_Big_Skill_Desc")->isVisible());
  ExpectFlash();
}

TEST_F(BattleShowEventsTest, AreaEffectsStandByTheirModeAndStartAfterTheirDelays) {
  struct SSpot {
    float x, y, delay;
  };
  // The side is the one the event names, and mode 1 puts its effects over the opposite one: side 0
  // gives y 550 and 570, side 1 gives 90 and 110. The scale of a case without spots is never
  // compared.
  struct Case {
    const char* what;
    int row;
    int side;
    float scale;
    std::vector<SSpot> spots;
  };
  const Case cases[] = {
      {"mode 0 with the row's offset", kAreaOneRow, 0, 4.0f, {{490, 300, 0}}},
      {"mode 1 over side 1", kAreaThreeRow, 0, 2.5f, {{480, 550, 0}, {240, 570, 0.25f}, {720, 570, 0.5f}}},
      {"mode 1 over side 0", kAreaThreeRow, 1, 2.5f, {{480, 90, 0}, {240, 110, 0.25f}, {720, 110, 0.5f}}},
      {"mode 2",
       kAreaFiveRow,
       0,
       2.5f,
       {{480, 320, 0}, {240, 120, 0.15f}, {720, 520, 0.25f}, {720, 190, 0.4f}, {240, 450, 0.55f}}},
      {"mode 3", kAreaOtherRow, 0, 0, {}},
      {"no row", kMissingRow, 0, 0, {}},
  };
  LineUp(1, 1, 0.5f);
  for (const Case& c : cases) {
    Play(Event(eBattleEvent_AreaEffect, 0, c.side, c.row));
    const std::vector<CSmEffectNormal*> effects = Effects();
    // An ASSERT, because the loops below index the effects and the spots with the same i.
    ASSERT_EQ(effects.size(), c.spots.size()) << c.what;
    for (size_t i = 0; i < effects.size(); ++i) {
      EXPECT_EQ(XY(effects[i]->getPosition()), XY(c.spots[i].x, c.spots[i].y)) << c.what << " " << i;
      EXPECT_EQ(effects[i]->getScale(), c.scale) << c.what;
      EXPECT_EQ(effects[i]->getZOrder(), CBattleScreenEvents::kEffectZ);
      // A delayed effect is already on the screen at its place, but has no sprite until its delay
      // is over.
      EXPECT_EQ(effects[i]->GetSprite() != nullptr, c.spots[i].delay == 0) << c.what << " " << i;
    }
    for (size_t i = 1; i < c.spots.size(); ++i) {
      // Keeps the delayed effects alive while the loop below steps through time, since the screen
      // may drop one that has finished. Nothing up to the matching release may leave the test
      // early, or the references would leak. Effect 0 is not looked at again and needs none.
      effects[i]->retain();
    }
    float now = 0;
    for (size_t i = 1; i < c.spots.size(); ++i) {
      // Looks 0.02 s before and 0.02 s after each start. For mode 2 the first wait is 0.15 − 0.02
      // = 0.13 s, then 0.04 s, so now is 0.17 and the next wait is 0.25 − 0.17 − 0.02 = 0.06 s.
      // The delays must rise by more than 0.04 s from spot to spot, or a wait would be negative.
      Run(c.spots[i].delay - now - 0.02f);
      EXPECT_EQ(effects[i]->GetSprite(), nullptr) << c.what << " " << i;
      Run(0.04f);
      EXPECT_TRUE(Shows(effects[i], "Boom", effects[i]->GetSprite())) << c.what << " " << i;
      now = c.spots[i].delay + 0.02f;
    }
    for (size_t i = 1; i < c.spots.size(); ++i) effects[i]->release();
    Run(1.0f);
    // The next case counts effects from zero, so none may be left over.
    EXPECT_TRUE(Effects().empty()) << c.what;
  }
}

TEST_F(BattleShowEventsTest, SevenFightersFillSlotsZeroToFiveWithTheirHeadsAndBlood) {
  // One fighter more than a side has slots: the manager keeps the seventh, but no slot shows it.
  LineUp(7, 2);
  EXPECT_EQ(g_BattlePresentMng.GetFighters(0).size(), 7u);
  for (int i = 0; i < 6; ++i) {
    CSmUIBattleSub* slot = Slot(0, i);
    EXPECT_TRUE(slot->isVisible()) << i;
    EXPECT_EQ(slot->GetCurBuddyName(), g_BattlePresentMng.GetFighters(0)[i].m_strCardHead) << i;
    EXPECT_EQ(slot->GetBloodFactor(), 1.0f) << i;
    EXPECT_EQ(slot->getPositionX(), 20 + 160 * i) << i;
    EXPECT_EQ(slot->getPositionY(), 40) << i;
    // The home place must equal the place in the row, as a slot that was moved away needs it to
    // find its way back.
    EXPECT_EQ(XY(slot->GetHomeX(), slot->GetHomeY()), XY(slot->getPosition())) << i;
  }
  EXPECT_TRUE(Slot(1, 1)->isVisible());
  EXPECT_FALSE(Slot(1, 2)->isVisible());
  EXPECT_EQ(Slot(1, 1)->getPositionY(), 432);
}

TEST_F(BattleShowEventsTest, ACardHeadThatIsNoPlainNameShowsNoHeadOnTheSlotOrInTheShow) {
  LineUp(1, 1);
  for (const char* name : {"../../Person/CardHead/hero_a", "/tmp/hero_a", "hero_a/../hero_b"}) {
    // The slots do not read this record directly: OnBattleBegin takes the changed name in and the
    // line-up event then hands it to slot 0, so the three steps must keep this order.
    g_BattlePresentMng.m_FightBegin.m_Side0[0].m_strTexts[0] = name;
    g_BattlePresentMng.OnBattleBegin();
    Play(Event(eBattleEvent_BoutLineUp, 0, 0, 0));
    EXPECT_EQ(Slot(0, 0)->GetCurBuddyName(), "") << name;
    Play(Event(eBattleEvent_BigSkillShow, 0, 0, kAreaOneRow));
    gx::GxSprite* face = FindCardHead(Image("pic_BigSkillHeadShow"));
    // Both outcomes count as no head: the show never made a sprite, or it hides the one it has.
    EXPECT_TRUE(face == nullptr || !face->isVisible()) << name;
    Run(2.0f);
  }
}

TEST_F(BattleShowEventsTest, LeaversShiftTheSlotsAtTheNextLineUpAndTheThirdBoutClearsTheRows) {
  LineUp(3, 2);
  Play(Event(eBattleEvent_ThrownOff, 0, 0, 0));
  Play(Event(eBattleEvent_Damage, 1, 0, 40));
  Run(1.0f);
  // A course of two bouts whose first lost the own fighter 0.
  SGodBattle_BattleInTotal& course = g_BattlePresentMng.m_FightInTotal;
  course.Clear();
  // Index 0 is the place in the row before the second bout. Taking that fighter out moves hero_b
  // from slot 1 to slot 0 and hero_c from slot 2 to slot 1.
  course.m_Bouts[1].m_Kick.m_Side0Leavers = {0};
  course.m_Bouts[2].m_Rounds.clear();
  course.m_ThirdBoutFollows = 1;
  g_BattlePresentMng.OnBattleInTotal();
  // Banner 0, line-up 2.2, pause 3.5; banner 3.5, line-up 5.7, pause 6.7;
  // banner 6.7, third-bout set-up 8.9.
  Run(6.0f);
  EXPECT_EQ(Slot(0, 0)->GetCurBuddyName(), "hero_b");
  // The 40 points of damage were dealt to slot 1, so 0.6 in slot 0 shows that the blood moves with
  // the fighter and does not stay with the slot.
  EXPECT_FLOAT_EQ(Slot(0, 0)->GetBloodFactor(), 0.6f);
  EXPECT_EQ(Slot(0, 1)->GetCurBuddyName(), "hero_c");
  EXPECT_FALSE(Slot(0, 2)->isVisible());
  Run(1.0f);  // past the slide-in: the thrown-off slot stands in its row again
  EXPECT_EQ(Slot(0, 0)->getPositionY(), 40);
  Run(2.5f);
  // 6 + 1 + 2.5 = 9.5 s into the course, past the third bout's set-up at 8.9 s.
  EXPECT_EQ(g_BattlePresentMng.GetTimeScale(), 1.0f);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(Slot(0, i)->isVisible()) << i;
    EXPECT_FALSE(Slot(1, i)->isVisible()) << i;
  }
}

}  // namespace
}  // namespace battletest
