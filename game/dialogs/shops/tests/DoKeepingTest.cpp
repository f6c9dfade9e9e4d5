// The monthly card's offer: the kept record and its queries, the card state
// a 37029 leaves, and the payment poll it runs for the recharge dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/login/tests/KitPayPage.h"
#include "game/dialogs/shops/CSmUIDoKeepingDlg.h"
#include "game/dialogs/shops/CSmUIPayDlg.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace shopstest {
namespace {

// A held card whose ingots can be claimed today.
SGS2CC_Keeping_Init HeldCard() {
  SGS2CC_Keeping_Init record;
  record.m_HasCard = 1;
  record.m_CanCollectToday = 1;
  record.m_Price = 30;
  record.m_Multiple = 3;
  record.m_IngotsAtOnce = 300;
  record.m_YuanBao = 100;
  return record;
}

class DoKeepingTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    m_pPay = m_Stage.Add<CSmUIPayDlg>(16);
    m_pPay->setVisible(false);
    m_pDlg = m_Stage.Add<CSmUIDoKeepingDlg>(17);
    m_pDlg->SetPayDlg(m_pPay);
    Sent();
  }
  std::string Label(const char* name) {
    gx::GxLabelBMFont* label = m_pDlg->GetLabelBMFont(name);
    return label != nullptr ? label->getString() : "<none>";
  }

  CSmUIPayDlg* m_pPay = nullptr;
  CSmUIDoKeepingDlg* m_pDlg = nullptr;
  SKitPayPage m_Pages;
};

TEST_F(DoKeepingTest, BeforeAnyRecordNothingIsHeldAndTheLabelsShowZero) {
  EXPECT_FALSE(m_pDlg->IsHaveKeeping());
  EXPECT_FALSE(m_pDlg->IsTodayCanGetPoint());
  m_pDlg->ShowDlg(false);
  ASSERT_TRUE(m_pDlg->isVisible());
  for (const char* name : {"lbl_fanbei", "lbl_RMB", "lbl_de_yuanbao", "lbl_meitian_yuanbao"}) {
    EXPECT_EQ(Label(name), "0") << name;
  }
  m_pDlg->SetKeepingInit(HeldCard());
  m_pDlg->ShowDlg(false);
  EXPECT_EQ(Label("lbl_fanbei"), "3");
  EXPECT_EQ(Label("lbl_RMB"), "30");
  EXPECT_EQ(Label("lbl_de_yuanbao"), "300");
  EXPECT_EQ(Label("lbl_meitian_yuanbao"), "100");
  EXPECT_TRUE(m_pDlg->IsHaveKeeping() && m_pDlg->IsTodayCanGetPoint());
}

// The card and first-recharge state the main screen and a lost stage read.
TEST_F(DoKeepingTest, TheRecordTellsTheCardTodaysIngotsAndTheFirstRecharge) {
  const auto state = [this] {
    return std::vector<bool>{m_pDlg->IsHaveKeeping(), m_pDlg->IsTodayCanGetPoint(), m_pDlg->IsFirstRechargeTaken()};
  };
  EXPECT_EQ(state(), (std::vector<bool>{false, false, false})) << "before any record";
  SGS2CC_Keeping_Init card;
  card.m_HasCard = 1;
  card.m_CanCollectToday = 1;
  card.m_Byte3 = 1;
  m_pDlg->SetKeepingInit(card);
  EXPECT_EQ(state(), (std::vector<bool>{true, true, false})) << "the package not yet claimed";
  card.m_CanCollectToday = 0;
  card.m_Byte4 = 1;
  m_pDlg->SetKeepingInit(card);
  EXPECT_EQ(state(), (std::vector<bool>{true, false, true}));
}

TEST_F(DoKeepingTest, AnOpenRecordSetsTheCardAndLeavesNothingClaimable) {
  const struct {
    uint8_t opened;
    bool held;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    m_pDlg->SetKeepingInit(HeldCard());
    SGS2CC_Keeping_Open open;
    open.m_Keeping.m_bOpen = c.opened;
    m_pDlg->OnKeepingOpen(open);
    EXPECT_EQ(m_pDlg->IsHaveKeeping(), c.held) << int(c.opened);
    EXPECT_FALSE(m_pDlg->IsTodayCanGetPoint());
    EXPECT_EQ(m_pDlg->GetKeeping().m_Price, 30) << "the rest of the record stays";
  }
}

// The card's buy only hands the card to the payment service: nothing in the
// client waits for it, so the offer asks for no credit. A row's buy in the
// recharge dialog waits; the offer asks for it while that dialog is away.
TEST_F(DoKeepingTest, TheCardsBuyAwaitsNothingAndTheOfferPollsForARowsBuy) {
  m_pPay->SetMonthCardItem({});
  m_pDlg->ShowDlg(false);
  m_pDlg->UpdatePay(1.0f);
  EXPECT_TRUE(Sent().empty()) << "no payment awaited";
  gx::GxMenuItem* buy = m_pDlg->GetMenuItem("bt_Do");
  ASSERT_NE(buy, nullptr);
  buy->activate(nullptr);
  EXPECT_TRUE(m_pDlg->isVisible()) << "the offer stays up";
  ASSERT_EQ(m_Pages.m_Urls.size(), 1u);
  EXPECT_NE(m_Pages.m_Urls[0].find("remark=7_8888"), std::string::npos);
  EXPECT_FALSE(m_pPay->IsWaitPayRt());
  m_pDlg->UpdatePay(1.0f);
  EXPECT_TRUE(Sent().empty()) << "the card's buy awaits nothing";

  SGS2CC_Pay_RequestRt list;
  list.m_Rows.resize(1);
  list.m_Rows[0].m_ID = 100;
  m_pPay->OnPayListRt(list);
  CSmUIXMLBase* row = m_pPay->GetWindow("wnd_item_show_0");
  ASSERT_NE(row, nullptr);
  m_pPay->OnBuy(row->GetMenuItem("bt_Buy_0"));
  EXPECT_TRUE(m_pPay->IsWaitPayRt());
  Sent();
  m_pDlg->UpdatePay(1.0f);
  EXPECT_TRUE(Sent().empty()) << "the recharge dialog polls itself while shown";
  m_pPay->setVisible(false);
  m_pDlg->UpdatePay(1.0f);
  EXPECT_EQ(Sent().size(), 1u);
  m_pDlg->setVisible(false);
  EXPECT_FALSE(m_pDlg->isVisible());
}

}  // namespace
}  // namespace shopstest
