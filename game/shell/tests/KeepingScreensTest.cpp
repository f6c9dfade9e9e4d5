// The game layer's screens for the monthly card on the UI root's dialogs:
// the card record reaches the offer, and an open answer hides the offer,
// keeps whether the card is held and fills the day list.
#include <gtest/gtest.h>

#include <string>

#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/protocol/KeepingRecords.h"
#include "game/shell/CSmGameLayerUi.h"
#include "gx/labels/GxLabelBMFont.h"

namespace {

TEST(KeepingScreens, AnOpenAnswerHidesTheOfferKeepsTheCardAndFillsTheDayList) {
  dialogkit::CDialogStage stage;
  ASSERT_TRUE(stage.IsOpen());
  shopstest::WriteLayouts(stage.Resources());
  ASSERT_TRUE(stage.LoadImagesets());
  CSmGameLayerUi ui;
  CSmUIBase& root = ui.GetUIBase();
  SGS2CC_Keeping_Init card;
  card.m_YuanBao = 100;
  ui.OnKeepingInit(card);
  // The main screen's monthly card button: no card, the offer.
  root.m_UIMain.OnBaoYueClicked();
  ASSERT_TRUE(root.m_UIDoKeepingDlg.isVisible()) << "no card: the offer";
  SGS2CC_Keeping_Open open;
  open.m_Keeping.m_bOpen = 1;
  open.m_Keeping.m_Days = 3;
  ui.OnKeepingOpen(open);
  EXPECT_FALSE(root.m_UIDoKeepingDlg.isVisible());
  EXPECT_TRUE(root.m_UIDoKeepingDlg.IsHaveKeeping());
  ASSERT_TRUE(root.m_UIKeepingDlg.isVisible());
  EXPECT_EQ(std::string(root.m_UIKeepingDlg.GetLabelBMFont("lbl_yuanbao")->getString()), "100");
  open.m_Keeping.m_bOpen = 0;
  ui.OnKeepingOpen(open);
  EXPECT_FALSE(root.m_UIDoKeepingDlg.IsHaveKeeping()) << "the next press opens the offer again";
  EXPECT_TRUE(root.m_UIKeepingDlg.isVisible()) << "the list stays as it was";
}

}  // namespace
