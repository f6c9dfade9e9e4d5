#pragma once

// The tips' tests: the role fixture with a UI root whose three tips are
// built, as the dialogs reach them, the root's message box for the test to
// answer, and a recorder of what the tips send.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/ReadMsg.h"
#include "gx/input/GxTouch.h"

namespace roletest {

class TipTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    WriteTipFixtures(m_Stage.Resources());
    m_pRole = NewWindow();
    CSmUIBase& ui = MakeRoot({13, 14});
    m_pItemTip = &ui.m_UIItemTip;
    m_pEquipTip = &ui.m_UIEquipTip;
    m_pGemTip = &ui.m_UIGemTip;
    m_pRecorder = std::make_unique<dialogkit::CSendRecorder>(m_Game.m_Connection.GetNet(),
                                                             dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(m_pRecorder->IsConnected());
  }
  void TearDown() override {
    m_Game.m_Connection.GetNet().Disconnect();
    m_pRecorder.reset();
    GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear();
    RoleTest::TearDown();
  }
  // Bag equipment for the weapon slot, job 1 from level 10, that needs no
  // identification, with one attribute.
  static SGLItemInfo Sword(unsigned long long id = 70, uint16_t pos = 3) {
    SGLItemInfo item;
    item.m_ItemID = id;
    item.m_Kind = kItemKind_Equip;
    item.m_Panel = kItemPanel_Bag;
    item.m_Pos = pos;
    item.m_EquipSlot = 0;
    item.m_Profession = 1;
    item.m_NeedLevel = 10;
    item.m_Quality = 3;
    item.m_strName = "Sword";
    item.m_strDesc = "Sharp";
    item.m_AttrID[0] = 1;
    item.m_AttrValue[0] = 130;
    item.m_AttrGrow[0] = 10;
    item.m_Icon = 1;
    return item;
  }
  // Presses OK on the question the message box shows.
  void AnswerOk() { ASSERT_TRUE(m_pBoxWatch->HasButtons() && m_pBoxWatch->Ok()); }
  // What was sent since the last call, closed by a sort request as a marker.
  std::vector<dialogkit::SSentMsg> Sent() {
    Press(m_pRole, m_pRole->GetWindow("wnd_package")->GetMenuItem("packet_trim"));
    std::vector<dialogkit::SSentMsg> sent;
    for (size_t count = m_nSeen + 1;; ++count) {
      sent = m_pRecorder->WaitSent(count);
      if (sent.size() < count || sent.back().m_nId == NMSG_C_GS_Item_PanelSort) break;
    }
    const size_t seen = std::min(m_nSeen, sent.size());
    m_nSeen = sent.size();
    std::vector<dialogkit::SSentMsg> fresh(sent.begin() + static_cast<std::ptrdiff_t>(seen), sent.end());
    if (!fresh.empty()) fresh.pop_back();
    return fresh;
  }
  // The items the UI root's NPC shop (the tips' root) asked the server to
  // sell, among what was sent since the last call.
  std::vector<unsigned long long> SoldItems() {
    std::vector<unsigned long long> sold;
    for (const dialogkit::SSentMsg& msg : Sent()) {
      if (msg.m_nId == NMSG_C_GS_NormalShopSell) sold.push_back(Read<SCC2GS_NormalShopTrade>(msg).m_ItemID);
    }
    return sold;
  }
  template <class Record>
  static Record Read(const dialogkit::SSentMsg& msg) {
    Record record;
    EXPECT_TRUE(ReadFromSerializeBufferEx(record, msg.m_Payload.data(), msg.m_Payload.size(), "sent", __FILE__,
                                          __LINE__));
    return record;
  }
  static float Y(gx::GxNode* node) { return node->getPosition().y; }
  static float X(gx::GxNode* node) { return node->getPosition().x; }

  CSmUIRoleWnd* m_pRole = nullptr;
  CSmUIItemTip* m_pItemTip = nullptr;
  CSmUIEquipTip* m_pEquipTip = nullptr;
  CSmUIGemTip* m_pGemTip = nullptr;
  std::unique_ptr<dialogkit::CSendRecorder> m_pRecorder;
  size_t m_nSeen = 0;
};

}  // namespace roletest
