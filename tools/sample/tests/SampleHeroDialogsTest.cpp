// The hero dialogs on the generated tree: the foster dialog and the fate-soul
// tip built from their sample layouts and drawn on a 960 × 640 off-screen
// stage. With ORLYX_SAMPLE_DIALOGS_PNG naming a folder, each picture is
// written there (foster.png, soultip.png) to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/heroes/CSmUIFosterDlg.h"
#include "game/dialogs/heroes/CSmUIMingGeTip.h"
#include "game/dialogs/heroes/tests/SoulRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/state/GameData.h"
#include "game/ui/CSmUIImageZoom.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/tests/SampleDialogFixture.h"

namespace {

using SampleHeroDialogsTest = SampleDialogFixture;

TEST_F(SampleHeroDialogsTest, TheFosterDialogFindsEveryControlItUses) {
  auto* foster = m_Stage.Add<CSmUIFosterDlg>(4);
  ASSERT_TRUE(foster->BuildDlg());
  for (int i = 0; i < CSmUIFosterDlg::kValues; ++i) {
    EXPECT_NE(foster->GetHaveLabel(i), nullptr) << i;
    EXPECT_NE(foster->GetNewLabel(i), nullptr) << i;
    ASSERT_NE(foster->GetBar(i), nullptr) << i;
  }
  for (const char* button : {"chk_foster_money", "chk_foster_point", "chk_foster_VIP", "bt_foster", "bt_Fastfoster",
                             "bt_save", "bt_cancel"}) {
    EXPECT_NE(foster->GetMenuItem(button), nullptr) << button;
  }
  for (const char* label : {"lbl_vip_yuanbao_desc", "lbl_vip_zhizun_desc"}) {
    EXPECT_NE(foster->GetLabel(label), nullptr) << label;
  }
  // Without a role window the values clear; the free lines still show.
  foster->RefreshFosterInfo();
  EXPECT_FALSE(foster->GetBar(0)->isVisible());
  foster->GetBar(0)->setZoomScale(0.5f);
  foster->GetBar(0)->setVisible(true);
  foster->RefreshFreeCounts();
  foster->setVisible(true);
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("foster.png");
  EXPECT_FALSE(foster->GetMenuItem("bt_foster")->isEnabled());
  // The half bar's green ends where half the bar's width lies.
  const std::vector<int> green = Pixel(762 + 30, 60 + 104 + 15);
  EXPECT_GT(green[1], green[0] + 60) << "green bar";
}

TEST_F(SampleHeroDialogsTest, TheSoulTipSizesItselfToASoul) {
  auto* tip = m_Stage.Add<CSmUIMingGeTip>(4);
  ASSERT_TRUE(tip->BuildDlg());
  const SGLItemInfo soul = dialog_test::TigerSoul();
  tip->ShowMingGeTip(soul);
  tip->setPosition(gx::GxPoint(300, 200));
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("soultip.png");
  const float height = tip->GetRootWnd()->getContentSize().height;
  EXPECT_GT(height, 100);
  EXPECT_LT(height, 360);
}

}  // namespace
