#pragma once

// The reward dialogs' tests: the activities' dialog world with the reward
// layouts, the three item tips, a bag of a chosen size, the full-screen
// background recorded in the log, and the game state's welfare parts kept
// aside.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/activities/tests/ActivitiesFixture.h"
#include "game/dialogs/activities/tests/RewardLayouts.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/protocol/tests/WireBytes.h"
#include "gx/menus/GxMenuItem.h"

namespace activitiestest {

class RewardsTest : public ActivitiesTest {
 protected:
  void SetUp() override {
    ActivitiesTest::SetUp();
    WriteRewardLayouts(m_Stage.Resources());
    roletest::WriteTipFixtures(m_Stage.Resources());
    m_pItemTip = roletest::AddBuiltTip<CSmUIItemTip>(m_Stage);
    m_pEquipTip = roletest::AddBuiltTip<CSmUIEquipTip>(m_Stage);
    m_pGemTip = roletest::AddBuiltTip<CSmUIGemTip>(m_Stage);
    m_pTips = std::make_unique<CItemTips>(*m_pItemTip, *m_pEquipTip, *m_pGemTip);
    m_Items.SetBagSize(10);
    // Item icons 1 to 7 for the cells.
    for (int icon = 1; icon <= 7; ++icon) {
      dialogkit::WritePicture(m_Stage.Resources(), "Images/god_res/item_icon/item_00" + std::to_string(icon) + ".png",
                              87, 87, std::vector<unsigned char>(87 * 87 * 4, static_cast<unsigned char>(30 * icon)));
    }
    m_SavedFuLi = g_GameData.m_FuLiData;
    m_SavedDays = g_GameData.m_sFuLiRewardInfoNewTotal;
    m_SavedVigor = g_GameData.m_VigorReward;
  }
  void TearDown() override {
    g_GameData.m_FuLiData = m_SavedFuLi;
    g_GameData.m_sFuLiRewardInfoNewTotal = m_SavedDays;
    g_GameData.m_VigorReward = m_SavedVigor;
    m_pTips.reset();
    ActivitiesTest::TearDown();
  }

  // The UI root made, its large full-screen background's shows and hides
  // logged (its top bar's are already).
  void RecordFullBackground() {
    dialogkit::WatchShows(Root().m_UICommonFullBgDlg,
                          [this](bool shown) { m_Log.push_back(shown ? "full background" : "full background hidden"); });
  }

  using Msgs = std::vector<std::pair<uint16_t, wire::Bytes>>;
  Msgs SentMsgs() {
    Msgs msgs;
    for (const dialogkit::SSentMsg& msg : Sent()) msgs.emplace_back(msg.m_nId, msg.m_Payload);
    return msgs;
  }
  // The shown tip, by where it stands ("none" when no tip shows).
  std::string ShownTip() {
    for (CSmUIItemTip* tip : {m_pItemTip, static_cast<CSmUIItemTip*>(m_pEquipTip), static_cast<CSmUIItemTip*>(m_pGemTip)}) {
      if (tip->isVisible()) return "x " + std::to_string(static_cast<int>(tip->getPosition().x));
    }
    return "none";
  }

  CSmUIItemTip* m_pItemTip = nullptr;
  CSmUIEquipTip* m_pEquipTip = nullptr;
  CSmUIGemTip* m_pGemTip = nullptr;
  std::unique_ptr<CItemTips> m_pTips;
  SFuLiData m_SavedFuLi;
  SFuliRewardInfoNewTotal m_SavedDays;
  uint8_t m_SavedVigor = 0;
};

}  // namespace activitiestest
