// The game layer's screens for the silver for ingots on the UI root's
// dialog: the server's info reaches it through the main screen, the factors
// redraw its offer while it is hidden, the VIP day counters only while it
// shows.
#include <gtest/gtest.h>

#include <string>

#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/protocol/PlayerCoffRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/shell/CSmGameLayerUi.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/tests/LayoutXml.h"

namespace {

TEST(FortuneScreens, TheOfferFollowsTheInfoTheFactorsWhileHiddenAndTheCountersWhileShown) {
  dialogkit::CDialogStage stage;
  ASSERT_TRUE(stage.IsOpen());
  shopstest::WriteLayouts(stage.Resources());
  // The label fond_money_text_1 has to be in this layout, because the offer lambda below reads it
  // without a null check.
  dialogkit::WriteLayout(stage.Resources(), "ui_find_money_dlg.layout",
                         {dialog_test::Plain("find_money", 300, 200, 660, 440,
                                             {dialog_test::Image("pic_tree", 20, 20, 260, 180),
                                              dialog_test::Text("fond_money_text_1", 20, 180, 340, 230)})});
  ASSERT_TRUE(stage.LoadImagesets());
  // g_GameData outlives this test, so the two parts changed here are copied now and put back at
  // the end.
  const SPlayerVIPInfo savedVip = g_GameData.m_sVipInfo;
  const SPlayerCoff savedFactors = g_GameData.m_sPlayerDynamicActivityCoff;
  // Fourteen entries make index 13 the last valid one.
  g_GameData.m_sVipInfo.m_Counters.assign(14, SNumDayCount());
  g_GameData.m_sVipInfo.m_Counters[13].m_Values[3] = 2;
  CSmGameLayerUi ui;
  CSmUIZhaoCaiShenFuDlg& fortune = ui.GetUIBase().m_UIZhaoCaiShenFuDlg;
  ASSERT_TRUE(fortune.BuildDlg());
  fortune.setVisible(false);
  const auto offer = [&fortune] { return std::string(fortune.GetLabel("fond_money_text_1")->getString()); };

  S_GS_C_ZhaoCaiShenFu info;
  // Five differs from the counter's 2, so the expected text shows that the free uses come from the
  // counter and not from this record.
  info.m_UsesLeft = 5;
  info.m_IngotCost = 10;
  info.m_SilverBase = 1000;
  ui.GetUIBase().m_UIMain.OnZhaoCaiShenFu(info);
  EXPECT_EQ(offer(), "今日免费 2 次\r\n获得：1000 银两");
  // The factor scales the silver base: 1000 * 2.0 gives the 2000 expected next.
  g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[2] = 2.0f;
  ui.ShowFactorBadges(g_GameData.m_sPlayerDynamicActivityCoff);
  EXPECT_EQ(offer(), "今日免费 2 次\r\n获得：2000 银两");
  // Value 2 counts against value 3: 2 - 0 gave two free uses, and 2 - 1 leaves one once the offer
  // is redrawn.
  g_GameData.m_sVipInfo.m_Counters[13].m_Values[2] = 1;
  ui.RefreshVipCounters();
  EXPECT_EQ(offer(), "今日免费 2 次\r\n获得：2000 银两") << "hidden: not redrawn";
  fortune.setVisible(true);
  ui.RefreshVipCounters();
  // The silver stays at 2000 because the factor is still set.
  EXPECT_EQ(offer(), "今日免费 1 次\r\n获得：2000 银两");

  g_GameData.m_sVipInfo = savedVip;
  g_GameData.m_sPlayerDynamicActivityCoff = savedFactors;
}

}  // namespace
