// The VIP package rows: who may claim a package, its worth and its items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/shops/CSmUIDoKeepingDlg.h"
#include "game/dialogs/shops/CSmUIPackage_Vip.h"
#include "game/dialogs/shops/tests/VipFixture.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/scene/GxScene.h"
#include "gx/menus/GxMenuItem.h"

namespace shopstest {
namespace {

class VipPackageTest : public VipTest {
 protected:
  // The dialog fills whatever row it is handed, so the test builds one row itself and reuses it
  // for every index. The keeping dialog is linked in because it holds the marks of packages
  // already claimed.
  void SetUp() override {
    VipTest::SetUp();
    m_pDlg = m_Stage.Add<CSmUIPackage_Vip>(18);
    m_pKeeping = m_Stage.Add<CSmUIDoKeepingDlg>(18);
    m_pDlg->SetKeepingDlg(m_pKeeping);
    m_pRow = CSmUIXMLBase::create();
    ASSERT_TRUE(m_pRow->BuildByXml("vip_package_row.layout"));
    m_Stage.Scene()->addChild(m_pRow);
  }
  bool ClaimEnabled() { return m_pRow->GetMenuItem("bt_Buy1")->isEnabled(); }

  CSmUIPackage_Vip* m_pDlg = nullptr;
  CSmUIDoKeepingDlg* m_pKeeping = nullptr;
  CSmUIXMLBase* m_pRow = nullptr;
};

// Package index i belongs to level i + 1. The mark at index 1 makes level 2's package claimed, so
// level 5 is refused it, as well as index 5, which needs level 6. The trial level 3 is refused
// even level 1's package. The last case must enable the button again after two refusals on the
// same row.
TEST_F(VipPackageTest, APackageIsClaimableOnlyOnceReachedByARealVipAndNotYetClaimed) {
  SGS2CC_Keeping_Init keeping;
  keeping.m_Marks[1] = 1;
  m_pKeeping->SetKeepingInit(keeping);
  const struct {
    int vip;
    unsigned index;
    bool enabled;
  } cases[] = {{0, 0, false}, {kTrialLevel, 0, false}, {5, 4, true}, {5, 5, false}, {5, 1, false}, {5, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vip << " " << c.index);
    SetVip(c.vip, 0);
    m_pDlg->OnScrollWndScroll(m_pRow, c.index);
    EXPECT_EQ(ClaimEnabled(), c.enabled);
  }
}

// The rows read the dialog's own, empty package record, not the packages
// the game state holds.
TEST_F(VipPackageTest, ARowShowsTheDialogsOwnEmptyPackageAndNothingPastTheTenth) {
  // Index 2 is the row asked for below, so a row that read the game state would show three item
  // buttons.
  SGS2CC_PackageIncludeRt::SOne& package = g_GameData.m_PackageInclude.m_Levels[2];
  package.m_PackageID = 680;
  package.m_Contents = {PackageItem(40), PackageItem(41), PackageItem(42)};
  SetVip(5, 0);
  m_pDlg->OnScrollWndScroll(m_pRow, 2);
  EXPECT_STREQ(m_pRow->GetLabelBMFont("lbl_yuanbao")->getString(), "0");
  for (int i = 0; i < CSmUIPackage_Vip::kItems; ++i) {
    EXPECT_FALSE(Shown(m_pRow->GetMenuItem("bt_rewardItem_" + std::to_string(i)))) << i;
  }
  // The "x" is a marker: index 10 is past the ten packages, and the marker surviving shows that
  // the call left the row untouched.
  m_pRow->GetLabelBMFont("lbl_yuanbao")->setString("x");
  m_pDlg->OnScrollWndScroll(m_pRow, 10);
  EXPECT_STREQ(m_pRow->GetLabelBMFont("lbl_yuanbao")->getString(), "x");
}

}  // namespace
}  // namespace shopstest
