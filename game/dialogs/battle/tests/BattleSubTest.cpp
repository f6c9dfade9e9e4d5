// One fighter slot on its own: its looks, marks, restraint effect and card head.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/dialogs/battle/CBloodScaleTo.h"
#include "game/dialogs/battle/tests/BattleScreenFixture.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/NodeLookup.h"
#include "gx/sprites/GxSprite.h"

namespace battletest {
namespace {

class BattleSubTest : public BattleScreenTest {
 protected:
  // The base opens the stage first, because the files written here go into its resources. The slot
  // comes last, so a test finds it already built.
  void SetUp() override {
    BattleScreenTest::SetUp();
    // A card head whose frames differ by size, so that the frame shown tells.
    dialogkit::WriteSheet(m_Stage.Resources(), "Images/god_res/Person/CardHead/", "hero_a", 3, 24, "%s_%d.png");
    dialogkit::WriteFrameEffect(m_Stage.Resources(), "JM_WuXing_001", 2);
    m_pSlot = NewSlot();
  }
  // BuildDlg reads the layout file at this call, so a test can rewrite the file and build a second
  // slot from it while m_pSlot keeps its parts.
  CSmUIBattleSub* NewSlot() {
    CSmUIBattleSub* slot = m_Stage.Add<CSmUIBattleSub>();
    EXPECT_TRUE(slot->BuildDlg());
    return slot;
  }
  gx::GxNode* Part(const char* name) { return m_pSlot->GetImage(name); }
  // Goes down two levels by name from the fight object, which also proves in which frame a part
  // sits; Part asks the slot for an image by its name alone.
  gx::GxNode* Inner(const char* path0, const char* name) {
    return getChildByName(getChildByName(m_pSlot->GetFightObj(), path0), name);
  }

  CSmUIBattleSub* m_pSlot = nullptr;
};

TEST_F(BattleSubTest, TheBuildFindsItsPartsAndPulsesTheTurnedBigBack) {
  EXPECT_NE(m_pSlot->GetCurBlood(), nullptr);
  // The bar hangs inside the quality frame, so a layout without that frame has no bar either.
  EXPECT_EQ(m_pSlot->GetCurBlood(), Inner("pic_pinzhi", "line_blood"));
  gx::GxNode* back = m_pSlot->GetBigBack();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getRotation(), -90);
  EXPECT_EQ(back->getZOrder(), 2);
  // Exactly one action: none would mean that the pulse never started, two that it was started
  // twice.
  EXPECT_EQ(back->getChildByTag(151)->numberOfRunningActions(), 1u);
  EXPECT_FLOAT_EQ(m_pSlot->GetBloodFactor(), 1.0f);
  EXPECT_EQ(m_pSlot->GetWuXing(), 0);
}

TEST_F(BattleSubTest, ACardHeadShowsFrameTwoOfItsSheetAndTheNameIsKept) {
  m_pSlot->SetBuddyHead("hero_a");
  gx::GxSprite* head = m_pSlot->GetCardHead();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->getTextureRect().origin.x, 48);  // the third 24-point frame
  EXPECT_EQ(m_pSlot->GetCurBuddyName(), "hero_a");
  // A name that is no plain name opens no file; the head shown stays.
  m_pSlot->SetBuddyHead("../hero_a");
  // The same sprite with the same frame: the refused name neither replaces the head nor clears it.
  EXPECT_EQ(m_pSlot->GetCardHead(), head);
  EXPECT_EQ(head->getTextureRect().origin.x, 48);
}

TEST_F(BattleSubTest, ASlotShownDeadAndThenResetLooksAliveAgain) {
  m_pSlot->SetBuddyHead("hero_a");
  m_pSlot->ResetShow();
  // A skew that the death does not set, so that the last check shows the reset straightening the
  // slot by itself.
  m_pSlot->setSkewX(12);
  m_pSlot->SetDead();
  EXPECT_TRUE(ShowsPicture(m_pSlot->GetFightObj(), "set:SceneFight image:pic_Dead"));
  for (const char* frame : {"pic_pinzhi", "pic_wuxing"}) EXPECT_FALSE(getChildByName(m_pSlot->GetFightObj(), frame)->isVisible());
  EXPECT_FALSE(Inner("pic_wuxing", "pic_wuxing_show")->isVisible());
  // Of the three steps the first moves nothing, so 0.2 s of the fade have run.
  Step(0.1f, 3);  // half-way through the fade (its first step starts it)
  EXPECT_LT(m_pSlot->GetCardHead()->getOpacity(), 255);

  m_pSlot->ResetShow();
  // Longer than what was left of the fade. Had the reset put the opacity back without stopping the
  // action, the head would grow faint again here.
  Step(0.5f);  // the fade of the death does not go on
  EXPECT_EQ(m_pSlot->GetCardHead()->getOpacity(), 255);
  EXPECT_TRUE(ShowsPicture(m_pSlot->GetFightObj(), "set:SceneFight image:pic_bottom"));
  for (const char* frame : {"pic_pinzhi", "pic_wuxing"}) EXPECT_TRUE(getChildByName(m_pSlot->GetFightObj(), frame)->isVisible());
  EXPECT_TRUE(Inner("pic_wuxing", "pic_wuxing_show")->isVisible());
  for (const char* mark : {"pic_wuxing_showSelf", "pic_wuxing_showKe", "pic_ke", "pic_wuxing_showkedi"}) {
    EXPECT_FALSE(Part(mark)->isVisible()) << mark;
  }
  EXPECT_EQ(m_pSlot->getSkewX(), 0);
}

TEST_F(BattleSubTest, TheElementMarkShowsItsPictureAndAnUnknownElementKeepsIt) {
  gx::GxNode* mark = Inner("pic_wuxing", "pic_wuxing_show");
  m_pSlot->SetWuXing(4);
  EXPECT_TRUE(ShowsPicture(mark, "set:SceneFight image:pic_huo"));
  EXPECT_EQ(mark->getZOrder(), 105);
  // 6 lies beyond the five known elements: the number is stored as given, but the picture of
  // element 4 stays.
  m_pSlot->SetWuXing(6);
  EXPECT_TRUE(ShowsPicture(mark, "set:SceneFight image:pic_huo"));
  EXPECT_EQ(m_pSlot->GetWuXing(), 6);
  m_pSlot->BringWuXingToFront(0);
  // The order is set on the frame around the mark, not on the mark itself, which got its 105 from
  // SetWuXing.
  EXPECT_EQ(getChildByName(m_pSlot->GetFightObj(), "pic_wuxing")->getZOrder(), 100);
}

TEST_F(BattleSubTest, RestraintMarksShowTheOwnElementAndTheOneItRestrains) {
  m_pSlot->ResetShow();
  m_pSlot->ShowRestraintMarks();  // element 0: nothing
  EXPECT_FALSE(Part("pic_ke")->isVisible());
  // Element 3 is water and restrains element 4, fire, so the own mark gets the picture pic_shui
  // and the restrained one pic_huo.
  m_pSlot->SetWuXing(3);
  m_pSlot->ShowRestraintMarks();
  for (const char* mark : {"pic_wuxing_showKe", "pic_ke", "pic_wuxing_showkedi"}) EXPECT_TRUE(Part(mark)->isVisible());
  EXPECT_FALSE(Part("pic_wuxing_showSelf")->isVisible());  // the reset hid it; it keeps that
  EXPECT_TRUE(ShowsPicture(Part("pic_wuxing_showSelf"), "set:SceneFight image:pic_shui"));
  EXPECT_TRUE(ShowsPicture(Part("pic_wuxing_showKe"), "set:SceneFight image:pic_huo"));
  m_pSlot->SetWuXing(6);
  m_pSlot->ShowRestraintMarks();
  // An unknown element has nothing to restrain, so the marks keep the pictures of the last known
  // one.
  EXPECT_TRUE(ShowsPicture(Part("pic_wuxing_showKe"), "set:SceneFight image:pic_huo"));
}

TEST_F(BattleSubTest, EachRestraintEffectIsAddedAtTheLabelAndAClearRemovesOne) {
  gx::GxNode* label = m_pSlot->FindWnd(CSmUIBattleSub::kEffectLabel);
  // The label may have children from the layout, so the test compares with this count instead of
  // with zero.
  const unsigned before = label->getChildrenCount();
  m_pSlot->ShowRestraintEffect();
  m_pSlot->ShowRestraintEffect();
  EXPECT_EQ(label->getChildrenCount(), before + 2);
  // Both effects carry the same tag and the lookup returns one of them. A clear likewise takes
  // away a single effect, so two effects need two calls.
  gx::GxNode* effect = label->getChildByTag(CSmUIBattleSub::kRestraintEffectTag);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getZOrder(), 20);
  EXPECT_EQ(effect->getPositionX(), 0);
  m_pSlot->ClearRestraintEffect();
  m_pSlot->ClearRestraintEffect();
  EXPECT_EQ(label->getChildrenCount(), before);
  m_pSlot->ClearRestraintEffect();  // none left
  EXPECT_EQ(label->getChildrenCount(), before);
}

// A slot whose layout lacks the quality frame (and so the head holder and
// the bar) and the effect label.
TEST_F(BattleSubTest, ASlotWithoutItsPartsIgnoresWhatNeedsThem) {
  // Must come before NewSlot, which reads the file. The slot built in SetUp is not touched by it.
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_Fight_Sub.layout",
                         {dialog_test::Plain("wnd_sub", 0, 0, 120, 168, {Image("Fight_obj", 0, 0, 120, 168)})});
  CSmUIBattleSub* bare = NewSlot();
  bare->SetBlood(0.5f);
  EXPECT_EQ(bare->GetCurBlood(), nullptr);
  // The factor belongs to the bar: without one the 0.5 is dropped and the slot reports full blood.
  EXPECT_FLOAT_EQ(bare->GetBloodFactor(), 1.0f);
  bare->SetBuddyHead("hero_a");
  EXPECT_EQ(bare->GetCardHead(), nullptr);
  // The name is kept only together with a head, so a missing holder leaves it empty.
  EXPECT_EQ(bare->GetCurBuddyName(), "");
  // Compared again at the end, to show that an effect without its label is not hung on the root
  // window instead.
  const unsigned children = bare->GetRootWnd()->getChildrenCount();
  bare->ShowRestraintEffect();
  bare->ClearRestraintEffect();
  bare->ResetShow();
  bare->SetDead();
  EXPECT_EQ(bare->GetRootWnd()->getChildrenCount(), children);
}

TEST_F(BattleSubTest, TheBloodBarTakesTheFactorAndTheBloodActionRunsOnIt) {
  m_pSlot->SetBlood(0.8f);
  EXPECT_FLOAT_EQ(m_pSlot->GetCurBlood()->getScale(), 0.8f);
  EXPECT_FLOAT_EQ(m_pSlot->GetBloodFactor(), 0.8f);
  m_pSlot->GetCurBlood()->runAction(CBloodScaleTo::create(0.3f, 0.2f));
  // An action's first step just starts it, whatever its length, so a step of 0 is spent on that
  // and the next ones count in full.
  Step(0);
  Step(0.15f);
  // Half of 0.3 s has run, so the scale is half-way from 0.8 to 0.2, which is 0.5.
  EXPECT_NEAR(m_pSlot->GetCurBlood()->getScale(), 0.5f, 1e-4);
  // 0.15 + 0.2 = 0.35 s is past the end; the scale must stop at 0.2 and not run on below it.
  Step(0.2f);
  EXPECT_FLOAT_EQ(m_pSlot->GetCurBlood()->getScale(), 0.2f);
}

TEST_F(BattleSubTest, AFailedLayoutIsRefused) {
  std::filesystem::remove(m_Stage.Resources().file("Images/ui_datafiles/layouts/ui_Fight_Sub.layout"));
  // Not made by NewSlot, which expects the build to succeed.
  auto* slot = m_Stage.Add<CSmUIBattleSub>();
  EXPECT_FALSE(slot->BuildDlg());
  EXPECT_EQ(slot->GetCurBlood(), nullptr);
}

}  // namespace
}  // namespace battletest
