// The little aide's rows, visibility and touch filter; the gift-code
// exchange's empty refusal and its request as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/gui/GxEditBox.h"
#include "game/dialogs/activities/CSmUIGiftDuiHuan.h"
#include "game/dialogs/activities/CSmUILittleAideDlg.h"
#include "game/dialogs/activities/tests/RewardsFixture.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/GUIImage.h"
#include "gx/render/GxTextureCache.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxSprite.h"

namespace activitiestest {
namespace {

// Both fixtures drive a dialog by direct calls on the stage RewardsTest sets up, without real
// touches. The aide tests hand rows to SetRows, then call OnScrollWndScroll on one row window of
// their own and read back what it drew. The gift-code tests put text in the edit box, fire the
// button's callback and compare the sent messages, the log and the dialog's visibility.
SLittleHelper Helper(uint8_t kind, int icon, const std::string& name) {
  SLittleHelper helper;
  helper.m_Kind = kind;
  helper.m_Value1 = icon;
  helper.m_Text1 = name;
  helper.m_Text2 = "desc";
  helper.m_Text3 = "go";
  return helper;
}

class LittleAideTest : public RewardsTest {
 protected:
  // The log is cleared last, so a test sees only the entries its own steps make.
  void SetUp() override {
    RewardsTest::SetUp();
    m_pDlg = m_Stage.Add<CSmUILittleAideDlg>(2);
    m_pDlg->setVisible(false);
    m_pRow = CSmUIXMLBase::create();
    m_Stage.Scene()->addChild(m_pRow);
    ASSERT_TRUE(m_pRow->BuildByXml("ui_aide_row.layout"));
    ClearLog();
  }
  std::string Caption() {
    gx::GxNode* normal = m_pRow->GetMenuItem("bt_ActivityEnter")->getChildByTag(1);
    return normal != nullptr ? TextOf(dynamic_cast<CSmLabel*>(normal->getChildByTag(100))) : "<none>";
  }

  CSmUILittleAideDlg* m_pDlg = nullptr;
  CSmUIXMLBase* m_pRow = nullptr;
};

TEST_F(LittleAideTest, RowsShowTheirActivityAndHideKindMinusOneOrBeyondTheList) {
  // The kind is an unsigned byte, so 255 is the -1 of the test's name.
  m_pDlg->SetRows({Helper(0, 5, "boss"), Helper(255, 5, "hidden")});
  m_pDlg->OnScrollWndScroll(m_pRow, 0);
  EXPECT_TRUE(m_pRow->isVisible());
  EXPECT_EQ(TextOf(m_pRow->GetLabel("label_ActivityName")), "boss");
  EXPECT_EQ(TextOf(m_pRow->GetLabel("label_ActivityDescribe")), "desc");
  EXPECT_EQ(Caption(), "go");
  gx::GxSprite* icon = GetWindowSprite(m_pRow->GetImage("pic_ActivityIcon"));
  ASSERT_NE(icon, nullptr);
  // The cache hands back one texture per path, so comparing pointers proves the file: icon 5 is
  // padded to item_005.
  EXPECT_EQ(icon->getTexture(), gx::GxTextureCache::sharedTextureCache()->addImage("Images/god_res/item_icon/item_005.png"));
  for (unsigned row : {1u, 2u}) {
    // Row 1 has kind 255 and row 2 is past the two-entry list. Each starts visible again, or row 2
    // would pass on row 1's hiding.
    m_pRow->setVisible(true);
    m_pDlg->OnScrollWndScroll(m_pRow, row);
    EXPECT_FALSE(m_pRow->isVisible()) << row;
  }
}

TEST_F(LittleAideTest, TheVigorRowsButtonFollowsTheVigorReward) {
  m_pDlg->SetRows({Helper(1, 5, "vigor")});
  // The same row window is drawn twice, so the second pass also proves that a disabled button is
  // enabled again.
  for (uint8_t reward : {0, 1}) {
    g_GameData.m_VigorReward = reward;
    m_pDlg->OnScrollWndScroll(m_pRow, 0);
    gx::GxMenuItem* enter = m_pRow->GetMenuItem("bt_ActivityEnter");
    EXPECT_EQ(enter->isEnabled(), reward != 0);
    // The 1 matches the row's kind; its index is 0 and its icon 5.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(enter->getUserData()), 1);
  }
}

TEST_F(LittleAideTest, ShowingTakesTheBackgroundAndTheBarOnce) {
  RecordFullBackground();
  m_pDlg->setVisible(true);
  m_pDlg->setVisible(true);
  m_pDlg->setVisible(false);
  // The background hides the bar as it shows (the bar ignores the checked
  // show it asks for first, under the background), then the dialog hides it;
  // each gives it back as it hides.
  EXPECT_EQ(m_Log, (Log{"full background", "bar hidden", "bar hidden", "full background hidden", "bar shown checked",
                        "bar shown checked"}));
}

class GiftCodeTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    MakeRoot();  // whose message box tells the player
    m_pDlg = NewDialog<CSmUIGiftDuiHuan>(2);
    m_pDlg->setVisible(true);
    m_pInput = m_pDlg->GetTextInput("edit_gift_code");
    ASSERT_NE(m_pInput, nullptr);
  }
  void Exchange(const char* code) {
    m_pInput->SetText(code);
    m_pDlg->menuCallback(m_pDlg->GetMenuItem("bt_duihuan"));
  }

  CSmUIGiftDuiHuan* m_pDlg = nullptr;
  CSmEditBox* m_pInput = nullptr;
};

TEST_F(GiftCodeTest, AnEmptyCodeIsRefusedAndTheDialogStays) {
  Exchange("");
  EXPECT_TRUE(Sent().empty());
  // The whole log is compared, so showing the dialog in SetUp must add no entry either.
  EXPECT_EQ(m_Log, Log{"message 礼品卡兑换码不能为空！"});
  EXPECT_TRUE(m_pDlg->isVisible());
}

TEST_F(GiftCodeTest, TheCodeGoesOutAsTypedAndStaysInTheBox) {
  EXPECT_EQ(m_pInput->GetEdit()->getMaxLength(), 12);
  // The first code fills the 12 characters exactly; the second is only spaces, which count as a
  // code and go out untrimmed.
  for (const char* code : {"AbC123xyZ789", "   "}) {
    SCOPED_TRACE(code);
    // A sent code closes the dialog, so each round opens it again.
    m_pDlg->setVisible(true);
    Exchange(code);
    EXPECT_EQ(SentMsgs(), (Msgs{{32061, wire::Cat({wire::U8(4), wire::U8(1), wire::Str(code)})}}));
    EXPECT_FALSE(m_pDlg->isVisible());
    EXPECT_EQ(std::string(m_pInput->GetText()), code);
  }
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("bt_Cancel"));
  EXPECT_FALSE(m_pDlg->isVisible());
}

}  // namespace
}  // namespace activitiestest
