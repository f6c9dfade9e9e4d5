// The VIP dialogs on the generated tree: the privileges with their pages,
// the VIP list and the description built from their sample layouts, each
// finding the controls it uses; the privileges of a VIP 1 player drawn on a
// 960 × 640 off-screen stage (vip_rights.png where ORLYX_SAMPLE_DIALOGS_PNG
// names a folder) with the sample server's packages.
#include <gtest/gtest.h>

#include <string>

#include "game/data/CExcelVipDescTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/shops/CSmUINewVipRightsShow.h"
#include "game/dialogs/shops/CSmUIVipDesc.h"
#include "game/dialogs/shops/CSmUIVipDescContent.h"
#include "game/dialogs/shops/CSmUIVipShop.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/servers/SampleGameVip.h"
#include "tools/sample/tests/SampleDialogFixture.h"

namespace {

// Keeps copies of the global VIP standing, level thresholds, packages and formulas that a test may
// change, and puts them back afterwards so that no other test sees them. It also fills the global
// description table and supplies the player whose details the dialogs ask the scene hooks for.
class SampleVipDialogsTest : public SampleDialogFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first and torn down last, so this class's own steps run inside
    // its lifetime.
    SampleDialogFixture::SetUp();
    m_SavedVip = g_GameData.m_sVipInfo;
    m_SavedLevels = g_GameData.m_sVipTypeInitInfo;
    m_SavedPackages = g_GameData.m_PackageInclude;
    m_SavedFormula = gFormulaPara_Orlyx;
    g_VipDescTable.LoadTableFile((std::string(kDataTableFolder) + "VipDesc.txt").c_str());
    SetSceneHooks(&m_Players);
  }
  void TearDown() override {
    // The hooks point at m_Players, a member of this fixture, so the global pointer has to be
    // dropped before the fixture is destroyed.
    SetSceneHooks(nullptr);
    g_VipDescTable.Clear();
    g_GameData.m_sVipInfo = m_SavedVip;
    g_GameData.m_sVipTypeInitInfo = m_SavedLevels;
    g_GameData.m_PackageInclude = m_SavedPackages;
    gFormulaPara_Orlyx = m_SavedFormula;
    SampleDialogFixture::TearDown();
  }

  // Hands out a player the test can edit in place; the other hooks stay as the silent base has
  // them.
  struct CPlayers : CSilentSceneHooks {
    SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
    SActPlayerInfo m_Own;
  } m_Players;
  SPlayerVIPInfo m_SavedVip;
  SGS2CC_VipTypeInitInfo m_SavedLevels;
  SGS2CC_PackageIncludeRt m_SavedPackages;
  SFormulaPara_Orlyx m_SavedFormula;
};

TEST_F(SampleVipDialogsTest, ThePrivilegesShowTheStandingAndTheFirstLevelsPage) {
  g_GameData.m_sVipInfo.m_VipLevel = 1;
  // Level 2 needs 200 and the player below has 150, which gives both results checked later: 200 -
  // 150 = 50 still to recharge, and 150 / 200 fills three quarters of the bar.
  g_GameData.m_sVipTypeInitInfo.m_Levels[2].m_RechargeNeeded = 200;
  m_Players.m_Own.m_CharInfo.m_Value7 = 150;
  g_GameData.m_PackageInclude = SampleVipPackages(2);
  auto* rights = m_Stage.Add<CSmUINewVipRightsShow>(8);
  ASSERT_TRUE(rights->BuildDlg());
  for (int i = 0; i < 3; ++i) {
    CSmUINewVipRightsShowSub& page = rights->GetPage(i);
    // Fatal on failure, unlike the checks around it, because the same window of page 1 is
    // dereferenced further down.
    ASSERT_NE(page.GetWindow("TeQuan_sub_1"), nullptr);
    for (const char* name : {"bt_lingqu", "bt_shizhuang", "gold0", "gold7"}) EXPECT_NE(page.GetMenuItem(name), nullptr) << name;
  }
  for (const char* name : {"lab_zi1", "lab_zi2", "lab_zi3", "lab_zi5", "lab_zi6"}) EXPECT_NE(rights->GetLabel(name), nullptr) << name;
  rights->SetVipShowLv(1);
  rights->ShowDlg(true);
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("vip_rights.png");
  CSmUIXMLBase* lines = rights->GetPage(1).GetWindow("TeQuan_sub_1");
  EXPECT_EQ(lines->GetLabel("lab_zi7")->getString(), std::string("1 特权"));
  EXPECT_EQ(rights->GetLabel("lab_zi5")->getString(), std::string("再充值：50红钻成为"));
  // The item buttons count from 0, so a package of two items shows gold0 and gold1 and leaves
  // gold2 hidden.
  EXPECT_TRUE(rights->GetPage(1).GetMenuItem("gold1")->isVisible());
  EXPECT_FALSE(rights->GetPage(1).GetMenuItem("gold2")->isVisible()) << "level 1's package holds two items";
  EXPECT_FALSE(rights->GetScrollWnd().GetPreShowWnd()->isVisible());
  // The bar is green three quarters along, dark beyond.
  const std::vector<int> filled = Pixel(342 + 376 / 2, 111);
  // The bar runs 376 points from x = 342, so three quarters of it ends at 342 + 282 = 624. The
  // first sample, at 530, lies inside the fill; the second, at 712, lies past it but still before
  // the bar's end at 718.
  EXPECT_GT(filled[1], filled[0] + 60) << "green bar";
  const std::vector<int> beyond = Pixel(712, 111);
  EXPECT_LT(beyond[1], beyond[0] + 60) << "the quarter still needed";
}

TEST_F(SampleVipDialogsTest, TheVipListAndTheDescriptionFindTheirControls) {
  auto* shop = m_Stage.Add<CSmUIVipShop>(2);
  auto* desc = m_Stage.Add<CSmUIVipDesc>(20);
  ASSERT_TRUE(shop->BuildDlg());
  ASSERT_TRUE(desc->BuildDlg());
  shop->SetVipDesc(desc);
  for (const char* name : {"close_bt", "bt_MyRight"}) EXPECT_NE(shop->GetMenuItem(name), nullptr) << name;
  EXPECT_NE(shop->GetLabelBMFont("lbl_CurVipLv"), nullptr);
  EXPECT_NE(desc->GetMenuItem("bt_Buy"), nullptr);
  // The checks that follow go through this pointer, so a missing grid must end the test here.
  ASSERT_NE(desc->GetContent(), nullptr);
  EXPECT_NE(desc->GetContent()->getParent(), nullptr) << "the grid sits in its frame";
  EXPECT_NE(desc->GetContent()->GetCell(0).GetMenuItem("bt_Right_0"), nullptr);
  desc->ShowDlg(1);
  EXPECT_EQ(desc->GetRows().size(), 2u);
  EXPECT_TRUE(desc->GetContent()->GetCell(1).isVisible());
}

}  // namespace
