// The VIP privileges: the page shown by the player's level, the header's
// figures, the pages' lines and packages, the claim, and the way back to the
// recharge dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/dialogs/heroes/CSmFashionDressDlg.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/CSmUINewVipRightsShow.h"
#include "game/dialogs/shops/CSmUIPayDlg.h"
#include "game/dialogs/shops/tests/VipFixture.h"
#include "game/dialogs/tests/support/OwnFigure.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/scene/CSmScene.h"
#include "gx/menus/GxMenuItem.h"

namespace shopstest {
namespace {

class VipRightsTest : public VipTest {
 protected:
  void SetUp() override {
    VipTest::SetUp();
    m_pDlg = NewDialog<CSmUINewVipRightsShow>();
  }
  // The UI root's large full-screen background's shows and hides, logged.
  void RecordFullBackground() {
    dialogkit::WatchShows(Root().m_UICommonFullBgDlg, [this](bool shown) {
      m_Log.push_back(std::string("full background ") + (shown ? "shown" : "hidden"));
    });
  }
  CSmUINewVipRightsShowSub& Page(int index) { return m_pDlg->GetPage(index); }
  std::string Label(CSmUIXMLBase& dlg, const std::string& name) { return TextOf(dlg.GetLabel(name)); }
  // A label of a page's window of lines.
  std::string Label(CSmUINewVipRightsShowSub& page, const std::string& name) {
    CSmUIXMLBase* lines = page.GetWindow("TeQuan_sub_1");
    return lines != nullptr ? TextOf(lines->GetLabel(name)) : "<no window>";
  }
  std::vector<bool> GoldShown(int page) {
    std::vector<bool> shown;
    for (int i = 0; i < CSmUINewVipRightsShowSub::kItems; ++i) {
      shown.push_back(Shown(Page(page).GetMenuItem("gold" + std::to_string(i))));
    }
    return shown;
  }

  CSmUINewVipRightsShow* m_pDlg = nullptr;
};

TEST_F(VipRightsTest, TheDefaultPageFollowsThePlayersLevelAndNoSidePageLeadsPastOneOrTen) {
  const struct {
    int vip;
    const char* header;  // current level, next level
    const char* next;
    int page;
  } cases[] = {{0, "0", "1", 1}, {9, "9", "10", 10}, {10, "10", "", 10}, {kTrialLevel, "0", "1", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vip);
    SetVip(c.vip, 0);
    m_pDlg->ShowDlg(false);
    EXPECT_TRUE(m_pDlg->isVisible());
    EXPECT_EQ(m_pDlg->GetVipShowLv(), c.page);
    EXPECT_EQ(Label(*m_pDlg, "lab_zi2"), c.header);
    EXPECT_EQ(Label(*m_pDlg, "lab_zi6"), c.next);
    EXPECT_EQ(Shown(m_pDlg->FindWnd("lab_zi4")), c.vip != 10);
    EXPECT_EQ(Page(1).GetVipLevel(), c.page);
    EXPECT_EQ(Shown(m_pDlg->GetScrollWnd().GetPreShowWnd()), c.page > 1);
    EXPECT_EQ(Shown(m_pDlg->GetScrollWnd().GetNextShowWnd()), c.page < 10);
  }
  m_pDlg->SetPage(0);
  EXPECT_EQ(m_pDlg->GetVipShowLv(), 1);
  m_pDlg->SetPage(11);
  EXPECT_EQ(m_pDlg->GetVipShowLv(), 10);
}

// A level set from outside is not clamped: beyond the ten packages its page
// shows with page ten before it and no page after it.
TEST_F(VipRightsTest, ALevelSetBeyondTheTenPackagesShowsAsItIs) {
  SetVip(10, 0);
  m_pDlg->SetVipShowLv(11);
  m_pDlg->ShowDlg(true);
  EXPECT_EQ(m_pDlg->GetVipShowLv(), 11);
  EXPECT_EQ(Page(1).GetVipLevel(), 11);
  EXPECT_EQ(Label(Page(1), "lab_zi7"), "11 特权");
  EXPECT_TRUE(Shown(m_pDlg->GetScrollWnd().GetPreShowWnd()));
  EXPECT_FALSE(Shown(m_pDlg->GetScrollWnd().GetNextShowWnd()));
  EXPECT_EQ(Page(0).GetVipLevel(), 10);
}

// The bar's scale is the share of the next threshold reached, within 0 ... 1
// (a threshold of 0 is reached at once); a level without a threshold leaves
// the figures as they were.
TEST_F(VipRightsTest, TheHeaderKeepsTheProgressInRange) {
  const struct {
    int recharge;
    std::optional<uint32_t> threshold;  // of level 3
    float scale;
    const char* needed;
    const char* progress;
  } cases[] = {{150, 300, 0.5f, "再充值：150红钻成为", "150/300"},
               {450, 300, 1.0f, "再充值：0红钻成为", "450/300"},
               {-20, 300, 0.0f, "再充值：300红钻成为", "0/300"},
               {150, 0, 1.0f, "再充值：0红钻成为", "150/0"},
               {150, std::nullopt, -1.0f, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recharge);
    SCOPED_TRACE(c.threshold ? std::to_string(*c.threshold) : "none");
    auto* dlg = NewDialog<CSmUINewVipRightsShow>();
    gx::GxNode* bar = dlg->GetImage("pic_lan");
    ASSERT_NE(bar, nullptr);
    const float before = bar->getScaleX();
    SetThreshold(3, c.threshold);
    SetVip(2, c.recharge);
    dlg->ShowDlg(false);
    EXPECT_FLOAT_EQ(bar->getScaleX(), c.scale >= 0 ? c.scale : before);
    EXPECT_EQ(Label(*dlg, "lab_zi5"), c.needed);
    EXPECT_EQ(Label(*dlg, "lab_zi3"), c.progress);
  }
}

TEST_F(VipRightsTest, AtTheTopTheBarIsFullWithTheTopThresholdTwice) {
  SetVip(10, 5000);
  m_pDlg->ShowDlg(false);
  EXPECT_FLOAT_EQ(m_pDlg->GetImage("pic_lan")->getScaleX(), 1.0f);
  EXPECT_EQ(Label(*m_pDlg, "lab_zi3"), "1000/1000");
  EXPECT_EQ(Label(*m_pDlg, "lab_zi5"), "");
}

// The trial page (level 3 here) shows the trial privileges (level 1's
// without the trial-hidden kind) and no package; the others their own.
TEST_F(VipRightsTest, OnlyTheTrialPageIsTitledAsTrialPrivileges) {
  for (int level = 1; level <= 10; ++level) {
    g_GameData.m_PackageInclude.m_Levels[static_cast<size_t>(level - 1)].m_Contents = {PackageItem(40), PackageItem(41)};
  }
  SetVip(kTrialLevel, 0);
  m_pDlg->ShowDlg(false);
  m_pDlg->SetPage(2);
  const struct {
    int page;
    const char* title;
    const char* package;
    const char* line1;
    const char* line2;
  } pages[] = {{0, "1 特权", "1 礼包", "line 1.1", "line 1.2"},
               {1, "2 特权", "2 礼包", "line 2.1", "line 2.2"},
               {2, "体验 特权", "", "line 1.1", "line 1.2"}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    CSmUINewVipRightsShowSub& page = Page(p.page);
    EXPECT_EQ(Label(page, "lab_zi7"), p.title);
    EXPECT_EQ(Label(page, "lab_zi10"), p.package);
    EXPECT_EQ(Label(page, "lab_wenben1"), p.line1);
    const bool trial = p.page == 2;
    EXPECT_EQ(Label(page, "lab_wenben2"), trial ? "" : p.line2) << "the trial leaves out the hidden kind; no old line stays";
    EXPECT_EQ(GoldShown(p.page)[0], !trial);
  }
  EXPECT_EQ(Label(Page(1), "lab_zi8"), "累计充值200红钻可升级为VIP2") << "a trial is told every level's need";
}

// A page tells the recharge that reaches its level whenever the level has a
// threshold, 0 included.
TEST_F(VipRightsTest, APageOfALevelNotReachedTellsItsThresholdEvenOfNothing) {
  const struct {
    std::optional<uint32_t> threshold;  // of level 5
    const char* needed;
  } cases[] = {{500, "累计充值500红钻可升级为VIP5"}, {0, "累计充值0红钻可升级为VIP5"}, {std::nullopt, ""}};
  SetVip(4, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.needed);
    SetThreshold(5, c.threshold);
    m_pDlg->ShowDlg(false);
    ASSERT_EQ(Page(1).GetVipLevel(), 5);
    EXPECT_EQ(Label(Page(1), "lab_zi8"), c.needed);
  }
}

TEST_F(VipRightsTest, APackageOfFewerThanEightItemsHidesTheRestOfItsButtons) {
  g_GameData.m_PackageInclude.m_Levels[4].m_Contents = {PackageItem(40), PackageItem(41), PackageItem(42)};
  SetVip(4, 0);
  m_pDlg->ShowDlg(false);
  EXPECT_EQ(GoldShown(1), (std::vector<bool>{true, true, true, false, false, false, false, false}));
  EXPECT_EQ(GoldShown(0), std::vector<bool>(8, false)) << "no package stored for level 4";
  EXPECT_EQ(Label(Page(1), "lab_zi8"), "累计充值500红钻可升级为VIP5");
  EXPECT_EQ(Label(Page(0), "lab_zi8"), "") << "a level reached needs nothing";
}

// The server decides: a level above the player's is asked for all the same.
TEST_F(VipRightsTest, AClaimAsksForThePackageOfThePageShown) {
  SetVip(1, 0);
  m_pDlg->ShowDlg(false);
  Sent();
  m_pDlg->SetPage(7);
  m_pDlg->OnClaim();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 32006);
  EXPECT_EQ(sent[0].m_Payload, wire::Cat({wire::U8(2), wire::U8(6)}));
  EXPECT_EQ(std::count(m_Log.begin(), m_Log.end(), "waiting"), 0);
}

TEST_F(VipRightsTest, TheFashionButtonHandsOverToTheFashionDressReturningHere) {
  CSmFashionDressDlg& dress = Root().m_FashionDressDlg;
  RecordFullBackground();
  dress.setVisible(false);
  // The dress dialog shows over the own figure.
  CSmScene* scene = new CSmScene();
  ASSERT_TRUE(dialogkit::StandOwnFigureOnTown(m_Stage, *scene));
  m_pDlg->ShowDlg(false);
  ClearLog();
  m_pDlg->OnFashion();
  EXPECT_FALSE(m_pDlg->isVisible());
  ASSERT_GE(m_Log.size(), 2u);
  EXPECT_EQ(Log(m_Log.begin(), m_Log.begin() + 2), (Log{"full background hidden", "bar shown checked"}));
  EXPECT_EQ(dress.GetBackType(), CSmFashionDressDlg::kBackVipRights);
  EXPECT_TRUE(dress.isVisible());
  scene->removeFromParentAndCleanup(false);
  scene->cleanup();
  scene->release();
}

// The UI root's recharge dialog and privileges.
class VipRightsBackTest : public VipRightsTest {
 protected:
  void SetUp() override {
    VipRightsTest::SetUp();
    CSmUIBase& ui = MakeRoot({kVipAndPayStep});
    m_pDlg = &ui.m_UINewVipRightsShow;
    ASSERT_TRUE(m_pDlg->IsBuild());
    dialogkit::WatchShows(ui.m_UIMallDlg, [this](bool shown) { m_Log.push_back(shown ? "mall shown" : "mall hidden"); });
    m_pPay = &HeldPayDlg();
  }
  Log Mall() {
    Log mall;
    for (const std::string& line : m_Log) {
      if (line.rfind("mall", 0) == 0) mall.push_back(line);
    }
    return mall;
  }

  CSmUIPayDlg* m_pPay = nullptr;
};

// The privileges reached from the recharge dialog close into it as the
// mall's recharge: its own close then shows the mall.
TEST_F(VipRightsBackTest, MainToRechargeToPrivilegesClosesIntoTheRechargeOfTheMall) {
  SetVip(4, 0);
  m_pPay->OpenPayDlg(CSmUIPayDlg::kFromMain);
  m_pPay->OnMyRights();
  EXPECT_FALSE(m_pPay->isVisible());
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_EQ(m_pDlg->GetVipShowLv(), 4) << "the player's own page";
  m_pDlg->OnClose();
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_TRUE(m_pPay->isVisible());
  EXPECT_EQ(m_pPay->GetFrom(), CSmUIPayDlg::kFromMall);
  m_pPay->OnClose();
  EXPECT_FALSE(m_pPay->isVisible());
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(Mall(), (Log{"mall hidden", "mall shown"}));
}

// Once the recharge dialog has set the way back, every later close of the
// privileges opens the recharge dialog, whoever opened them.
TEST_F(VipRightsBackTest, TheWayBackToTheRechargeStaysForEveryLaterClose) {
  SetVip(4, 0);
  m_pDlg->ShowDlg(false);
  m_pDlg->OnClose();
  EXPECT_FALSE(m_pPay->isVisible()) << "never opened from the recharge: closes to nothing";
  m_pPay->OpenPayDlg(CSmUIPayDlg::kFromMain);
  m_pPay->OnRightsInfo();
  m_pDlg->OnClose();
  m_pPay->OnClose();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    m_pDlg->ShowDlg(false);
    m_pDlg->OnClose();
    EXPECT_TRUE(m_pPay->isVisible());
    EXPECT_EQ(m_pPay->GetFrom(), CSmUIPayDlg::kFromMall);
    m_pPay->OnClose();
  }
}

TEST_F(VipRightsBackTest, OpenedFromTheMallTheRechargeGivesTheMallBackAfterThePrivileges) {
  SetVip(4, 0);
  m_pPay->OpenPayDlg(CSmUIPayDlg::kFromMall);
  m_pPay->OnRightsInfo();
  EXPECT_EQ(m_pDlg->GetVipShowLv(), 5) << "the page after the player's";
  EXPECT_EQ(Mall(), Log{"mall hidden"}) << "the mall stays behind the privileges";
  m_pDlg->OnClose();
  EXPECT_TRUE(m_pPay->isVisible());
  m_pPay->OnClose();
  EXPECT_EQ(Mall(), (Log{"mall hidden", "mall hidden", "mall shown"}));
}

TEST_F(VipRightsBackTest, MyPrivilegesRefuseAPlayerWithoutVipAndOpenATrialOnPageOne) {
  SetVip(0, 0);
  m_pPay->OpenPayDlg(CSmUIPayDlg::kFromMain);
  m_pPay->OnMyRights();
  EXPECT_TRUE(m_pPay->isVisible());
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(TipLine(), "您还不是VIP，没有任何特权");
  SetVip(kTrialLevel, 0);
  m_pPay->OnMyRights();
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_EQ(m_pDlg->GetVipShowLv(), 1);
}

}  // namespace
}  // namespace shopstest
