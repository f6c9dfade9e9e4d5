// Taps on the bag through the UI root, with real touches: the first tap on
// a cell opens the item's tip; the equipment tip keeps the touches while it
// shows, except a tap on the cell that opened it, which closes it and
// reaches the cell, so that a double tap puts the equipment on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTouchDriver.h"

namespace roletest {
namespace {

constexpr int kSwordCell = 0;
constexpr int kPotionCell = 1;

class BagTapsTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    WriteTipFixtures(m_Stage.Resources());
    m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), m_Stage.Scene(),
                                                     std::initializer_list<int>{11, 13, 14});
    m_pUI = &**m_pRoot;
    m_State.m_Profession = 1;
    m_State.m_Level = 20;
    AddBuddy(GetMyBuddyMng(), 10, "Ah", 20);
    m_SavedHighest = g_GameData.m_HighestVipTypeValue;
    g_GameData.m_HighestVipTypeValue = 16;
    m_pRecorder = std::make_unique<dialogkit::CSendRecorder>(m_Game.m_Connection.GetNet(),
                                                             dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(m_pRecorder->IsConnected());
  }
  void TearDown() override {
    m_Game.m_Connection.GetNet().Disconnect();
    m_pRecorder.reset();
    m_pRoot.reset();
    GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear();
    g_GameData.m_HighestVipTypeValue = m_SavedHighest;
    RoleTest::TearDown();
  }
  // The bag of the sword (cell 0, weapon slot, job 1 from level 10) and a
  // potion (cell 1), nothing worn, on the open bag page.
  void OpenBag() {
    SGLItemInfo sword = BagItem(70, kSwordCell, kItemKind_Equip);
    sword.m_Profession = 1;
    sword.m_NeedLevel = 10;
    GetItemCenter()->GetItemList(kItemPanel_Bag, 0) = {sword, BagItem(80, kPotionCell, kItemKind_Goods)};
    GetItemCenter()->GetItemList(kItemPanel_Equip, 0).clear();
    Role().ShowBagPage();
    Role().RefreshItemPanel();
    m_pUI->m_UIEquipTip.setVisible(false);
    m_pUI->m_UIItemTip.setVisible(false);
  }
  CSmUIRoleWnd& Role() { return m_pUI->m_UIRoleWnd; }
  // A finger down and up on the middle of the node, after the pause.
  void Tap(gx::GxNode* node, double afterSeconds) {
    ASSERT_NE(node, nullptr);
    m_Stage.Clock().advance(afterSeconds);
    const gx::GxSize& size = node->getContentSize();
    const gx::GxPoint at = node->convertToWorldSpace(gx::GxPoint(size.width / 2, size.height / 2));
    m_Touch.begin(1, at.x, at.y);
    m_Touch.end(1, at.x, at.y);
  }
  // The ids sent since the last call: a sort request closes them as a marker.
  std::vector<uint16_t> SentIds() {
    Press(&Role(), Role().GetWindow("wnd_package")->GetMenuItem("packet_trim"));
    std::vector<dialogkit::SSentMsg> sent;
    for (size_t count = m_nSeen + 1;; ++count) {
      sent = m_pRecorder->WaitSent(count);
      if (sent.size() < count || sent.back().m_nId == NMSG_C_GS_Item_PanelSort) break;
    }
    std::vector<uint16_t> ids;
    for (size_t i = m_nSeen; i + 1 < sent.size(); ++i) ids.push_back(sent[i].m_nId);
    m_nSeen = sent.size();
    return ids;
  }

  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  CSmUIBase* m_pUI = nullptr;
  std::unique_ptr<dialogkit::CSendRecorder> m_pRecorder;
  gx::test::TouchDriver m_Touch;
  size_t m_nSeen = 0;
  int m_SavedHighest = 0;
};

TEST_F(BagTapsTest, ASecondTapOnTheCellReachesItThroughTheEquipmentTip) {
  const struct {
    const char* name;
    int secondCell;  // -1: the close button, far from the bag
    double after;
    bool reshown;  // another dialog showed the tip in between
    std::vector<uint16_t> sent;
    bool worn;
    bool equipTipShown;
  } cases[] = {
      {"699 ms: equipped", kSwordCell, 0.699, false, {NMSG_C_GS_Item_MovePos}, true, false},
      {"700 ms: a first tap again", kSwordCell, 0.700, false, {}, false, true},
      {"another cell: the tip's", kPotionCell, 0.1, false, {}, false, false},
      {"outside the bag: the tip's", -1, 0.1, false, {}, false, false},
      {"shown again elsewhere: the tip's", kSwordCell, 0.1, true, {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenBag();
    m_Stage.Clock().advance(1);
    Tap(Role().GetPackGrid(kSwordCell), 0);
    ASSERT_TRUE(m_pUI->m_UIEquipTip.isVisible());
    if (c.reshown) m_pUI->m_UIEquipTip.ShowItemTip(m_pUI->m_UIEquipTip.GetItemInfo(), ITEM_TIP_VIEW);
    Tap(c.secondCell < 0 ? Role().GetMenuItem("close_bt") : Role().GetPackGrid(c.secondCell), c.after);
    EXPECT_EQ(SentIds(), c.sent);
    EXPECT_EQ(GetItemCenter()->GetItemList(kItemPanel_Equip, 0).size(), c.worn ? 1u : 0u);
    EXPECT_EQ(m_pUI->m_UIEquipTip.isVisible(), c.equipTipShown);
    EXPECT_FALSE(m_pUI->m_UIItemTip.isVisible()) << "the potion's tip";
    EXPECT_TRUE(Role().isVisible()) << "the window's close button";
  }
}

}  // namespace
}  // namespace roletest
