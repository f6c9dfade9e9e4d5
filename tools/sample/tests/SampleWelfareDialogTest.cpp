// The welfare dialog on the generated tree: the sign-in line and five chests
// (the first claimed, the second claimable, the rest not yet) with their
// items, drawn on a 960 × 640 off-screen stage. The road never shows it (it
// opens through the tutorial's lookup). With ORLYX_SAMPLE_DIALOGS_PNG naming
// a folder, the picture is written there (welfare.png) to be looked at.
#include <gtest/gtest.h>

#include <vector>

#include "game/dialogs/activities/CSmUIFuLiDlg.h"
#include "game/protocol/ItemRecords.h"
#include "game/state/GameData.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/tests/SampleDialogFixture.h"

namespace {

class SampleWelfareDialogTest : public SampleDialogFixture {
 protected:
  void SetUp() override {
    SampleDialogFixture::SetUp();
    m_Saved = g_GameData.m_FuLiData;
  }
  void TearDown() override {
    g_GameData.m_FuLiData = m_Saved;
    SampleDialogFixture::TearDown();
  }
  static std::vector<SGLItemInfo> Items(std::vector<uint32_t> icons) {
    std::vector<SGLItemInfo> items;
    for (uint32_t icon : icons) {
      SGLItemInfo item;
      item.m_Kind = kItemKind_Goods;
      item.m_Icon = icon;
      items.push_back(item);
    }
    return items;
  }

  SFuLiData m_Saved;
};

TEST_F(SampleWelfareDialogTest, TheFirstChestShowsClaimedAndTheSecondClaimable) {
  SFuLiData& data = g_GameData.m_FuLiData;
  data = SFuLiData();
  data.m_FuLiFlag.m_Days = 3;
  // 0 claimed, 1 claimable, 2 not yet.
  const uint16_t states[] = {0, 1, 2, 2, 2};
  for (int c = 0; c < CSmUIFuLiDlg::kChestCount; ++c) data.m_FuLiFlag.m_ChestStates[c] = states[c];
  data.m_RewardLists = {Items({1, 8, 5}), Items({2, 6, 8}), Items({3, 7}), Items({4, 9, 6}), Items({5})};
  auto* dialog = m_Stage.Add<CSmUIFuLiDlg>(2);
  ASSERT_TRUE(dialog->BuildDlg());
  dialog->setPosition(gx::GxPoint(0, 0));
  dialog->RefreshChests();
  dialog->setVisible(true);
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("welfare.png");
  // The claimed mark at the first chest's corner, none at the third's; the
  // claimable chest in gold.
  EXPECT_EQ(Pixel(190, 236), (std::vector<int>{90, 90, 96}));
  EXPECT_NE(Pixel(542, 236), (std::vector<int>{90, 90, 96}));
  EXPECT_EQ(Pixel(360, 262), (std::vector<int>{230, 180, 40}));
  EXPECT_TRUE(dialog->GetMenuItem("bt_qiandao")->isEnabled());
  EXPECT_TRUE(dialog->GetMenuItem("bt_fuli_1")->isEnabled());
  EXPECT_FALSE(dialog->GetMenuItem("bt_fuli_0")->isEnabled());
}

}  // namespace
