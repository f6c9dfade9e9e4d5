// The monthly card in the sample world: the day list of a card the game
// server keeps, and the offer, built from their generated layouts on a
// 960 × 640 off-screen stage. With
// ORLYX_SAMPLE_DIALOGS_PNG naming a folder, the day list and the offer are
// written there as keeping.png and dokeeping.png to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/shops/CSmUIDoKeepingDlg.h"
#include "game/dialogs/shops/CSmUIKeepingDlg.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/protocol/KeepingRecords.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/servers/SampleGameKeeping.h"
#include "tools/sample/tests/SampleDialogFixture.h"

namespace {

using SampleKeepingDialogTest = SampleDialogFixture;

TEST_F(SampleKeepingDialogTest, TheDayListShowsTodayTheTakenAndTheMissedDays) {
  auto* list = m_Stage.Add<CSmUIKeepingDlg>(18);
  list->setVisible(false);
  // The UI root's monthly-card dialog keeps the card the list reads.
  dialogkit::CTestRoot root(m_Stage.Stage());
  SGS2CC_Keeping_Init card;
  card.m_HasCard = 1;
  card.m_YuanBao = 100;
  root->m_UIDoKeepingDlg.SetKeepingInit(card);
  // A card on its twelfth day, today's ingots taken and two days missed.
  SSampleCharacter holder;
  holder.m_CardBought = 0;
  holder.m_CardDaysTaken = {0, 1, 3, 4, 5, 6, 8, 9, 10, 11};
  list->ShowKeeping(SampleKeepingOpen(holder, 11 * kSampleDaySeconds));
  ASSERT_TRUE(list->isVisible());
  EXPECT_NE(list->GetMenuItem("close_bt"), nullptr);
  EXPECT_EQ(std::string(list->GetLabelBMFont("lbl_day")->getString()), "12");
  EXPECT_EQ(std::string(list->GetLabelBMFont("lbl_yuanbao")->getString()), "100");
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("keeping.png");
  // Cells stand 92 points apart in rows 88 apart from (210, 150); the marks
  // sit at (52, 36) to (76, 60) in a cell, the today frame on its rim.
  const auto mark = [this](int day) { return Pixel(210 + (day % 6) * 92 + 64, 150 + (day / 6) * 88 + 48); };
  const auto rim = [this](int day) { return Pixel(210 + (day % 6) * 92 + 40, 150 + (day / 6) * 88 + 1); };
  EXPECT_EQ(mark(0), (std::vector<int>{70, 200, 90})) << "taken";
  EXPECT_EQ(mark(2), (std::vector<int>{150, 150, 160})) << "missed";
  EXPECT_EQ(mark(11), (std::vector<int>{70, 200, 90})) << "today, taken with the open";
  EXPECT_EQ(mark(12), (std::vector<int>{60, 52, 70})) << "a day to come: the bare cell";
  EXPECT_EQ(rim(11), (std::vector<int>{255, 220, 60})) << "today's frame";
  EXPECT_NE(rim(10), (std::vector<int>{255, 220, 60}));
}

TEST_F(SampleKeepingDialogTest, TheOfferFindsItsLabelsAndButtonsAndShowsTheCard) {
  auto* offer = m_Stage.Add<CSmUIDoKeepingDlg>(18);
  ASSERT_TRUE(offer->BuildDlg());
  for (const char* label : {"lbl_fanbei", "lbl_RMB", "lbl_de_yuanbao", "lbl_meitian_yuanbao"}) {
    EXPECT_NE(offer->GetLabelBMFont(label), nullptr) << label;
  }
  for (const char* button : {"close_bt", "bt_Do"}) EXPECT_NE(offer->GetMenuItem(button), nullptr) << button;
  SGS2CC_Keeping_Init card;
  card.m_Price = 30;
  card.m_Multiple = 10;
  card.m_IngotsAtOnce = 300;
  card.m_YuanBao = 100;
  offer->SetKeepingInit(card);
  offer->ShowDlg(false);
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("dokeeping.png");
  EXPECT_EQ(std::string(offer->GetLabelBMFont("lbl_meitian_yuanbao")->getString()), "100");
}

}  // namespace
