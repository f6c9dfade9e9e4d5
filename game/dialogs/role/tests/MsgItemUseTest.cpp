// The item-use box: one unit or the whole stack of a bag item used on the
// companion the role window shows.
#include "game/dialogs/role/CSmUIMsgItemUse.h"
#include "game/dialogs/role/tests/TipFixture.h"

namespace roletest {
namespace {

constexpr unsigned long long kStackID = 80;
constexpr uint32_t kShownBuddyID = 11;

class MsgItemUse : public TipTest {
 protected:
  void SetUp() override {
    TipTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_MsgItemUse.layout", MsgItemUseLayout());
    AddBuddy(GetMyBuddyMng(), kShownBuddyID, "hero", 20);
    m_pBox = m_Stage.Add<CSmUIMsgItemUse>(16);
    ASSERT_TRUE(m_pBox->BuildDlg());
    m_pBox->setVisible(false);
  }
  // A stack of that count in the bag, opened in the box.
  void Open(uint8_t count) {
    GetItemCenter()->RemoveItem(kStackID);
    GetItemCenter()->AddItem(BagItem(kStackID, 0, kItemKind_Goods, count));
    m_pBox->SetItemID(kStackID);
    m_pBox->setVisible(true);
  }
  void Click(const char* button) { Press(m_pBox, m_pBox->GetMenuItem(button)); }
  // The use requests sent since the last look, each checked for the item
  // and the hero shown.
  size_t UsesSent() {
    const std::vector<dialogkit::SSentMsg> sent = Sent();
    for (const dialogkit::SSentMsg& msg : sent) {
      EXPECT_EQ(msg.m_nId, NMSG_C_GS_Item_UseItem);
      const SCC2GS_Item_UseItem use = Read<SCC2GS_Item_UseItem>(msg);
      EXPECT_EQ(use.m_ItemID, kStackID);
      EXPECT_EQ(use.m_BuddyExcelID, kShownBuddyID);
    }
    return sent.size();
  }

  CSmUIMsgItemUse* m_pBox = nullptr;
};

TEST_F(MsgItemUse, UseAllSendsOneRequestPerUnitThenHides) {
  struct SCase {
    uint8_t stack;
    size_t sent;
  };
  for (const SCase& test : {SCase{5, 5}, SCase{0, 0}}) {
    Open(test.stack);
    Click("bt_UseAll");
    EXPECT_EQ(UsesSent(), test.sent) << int(test.stack);
    EXPECT_FALSE(m_pBox->isVisible());
  }
}

TEST_F(MsgItemUse, UseOneKeepsTheBoxUntilTheLastUnit) {
  Open(2);
  Click("bt_UseOne");
  EXPECT_EQ(UsesSent(), 1u);
  EXPECT_TRUE(m_pBox->isVisible());
  // The server's answer left one unit.
  GetItemCenter()->FindItem(kStackID, kItemPanel_Bag, 0)->m_StackCount = 1;
  Click("bt_UseOne");
  EXPECT_EQ(UsesSent(), 1u);
  EXPECT_FALSE(m_pBox->isVisible());
  Open(0);
  Click("bt_UseOne");
  EXPECT_EQ(UsesSent(), 1u);
  EXPECT_FALSE(m_pBox->isVisible());
}

TEST_F(MsgItemUse, NoItemOrAnItemThatLeftTheBagHidesUnsent) {
  for (const char* button : {"bt_UseAll", "bt_UseOne"}) {
    SCOPED_TRACE(button);
    Open(3);
    m_pBox->SetItemID(CSmUIMsgItemUse::kNoItem);
    Click(button);
    EXPECT_FALSE(m_pBox->isVisible());
    Open(3);
    GetItemCenter()->RemoveItem(kStackID);
    Click(button);
    EXPECT_FALSE(m_pBox->isVisible());
    EXPECT_EQ(m_pBox->GetItemID(), CSmUIMsgItemUse::kNoItem);
    EXPECT_EQ(UsesSent(), 0u);
  }
  Open(3);
  Click("bt_close");
  EXPECT_FALSE(m_pBox->isVisible());
  EXPECT_EQ(UsesSent(), 0u);
}

// A full stack through the real send queue: every request reaches the server.
TEST_F(MsgItemUse, AFullStackOf255ReachesTheServerWhole) {
  Open(255);
  Click("bt_UseAll");
  EXPECT_EQ(UsesSent(), 255u);
}

}  // namespace
}  // namespace roletest
