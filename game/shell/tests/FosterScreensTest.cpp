// The foster dialog under the game layer's screens, as the guide opens it
// with no role window under it: a foster's raised values (a companion record
// of the foster kind) and the ZhanHun it cost (the player record) redraw it
// while it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/dialogs/heroes/CSmUIFosterDlg.h"
#include "game/dialogs/heroes/tests/FosterLayout.h"
#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/shell/CSmGameLayerUi.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

constexpr uint32_t kFosteredHeroID = 31;

class FosterScreens : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_Foster_dlg.layout", dialog_test::FosterLayout());
    gFormulaPara_Orlyx.m_FosterParams = {5, 8, 50};
    m_Players.m_Own.m_CharInfo.m_llZhanHun = 380;
    SActBuddyInfo& hero = AddBuddy(GetMyBuddyMng(), kFosteredHeroID, "Bai", 12);
    hero.m_Foster.m_First = {12, 8, 5, 20, 16};
    hero.m_Foster.m_Second = {100, 100, 100, 100, 100};
    m_pUi = std::make_unique<CSmGameLayerUi>();
    ASSERT_TRUE(Foster().BuildDlg());
    Foster().setVisible(false);
  }
  void TearDown() override {
    m_pUi.reset();
    RoleTest::TearDown();
  }
  CSmUIFosterDlg& Foster() { return m_pUi->GetUIBase().m_UIFosterDlg; }
  static std::string Digits(gx::GxLabelBMFont* label) { return label != nullptr ? label->getString() : "(none)"; }
  // The hero's first value and the player's ZhanHun as the dialog shows them.
  std::string Shown() {
    return Digits(Foster().GetHaveLabel(0)) + " " + Digits(Foster().GetLabelBMFont("label_PlayerZhanHun"));
  }
  // The server's answer to one foster: the raised values, then the ZhanHun left.
  void AnswerFoster() {
    GetMyBuddyMng()->GetBuddyInfoByID(kFosteredHeroID)->m_Foster.m_First[0] = 14;
    m_pUi->UpdateFosterInfo();
    m_Players.m_Own.m_CharInfo.m_llZhanHun = 330;
    m_pUi->RefreshOwnPlayerDisplays();
  }

  std::unique_ptr<CSmGameLayerUi> m_pUi;
};

TEST_F(FosterScreens, AFostersAnswerRedrawsTheShownDialog) {
  Foster().setVisible(true);
  EXPECT_EQ(Shown(), "12/100 380");
  AnswerFoster();
  EXPECT_EQ(Shown(), "14/100 330");
  EXPECT_TRUE(Foster().GetMenuItem("bt_foster")->isEnabled());
}

TEST_F(FosterScreens, AHiddenDialogIsDrawnWhenItShows) {
  AnswerFoster();
  EXPECT_EQ(Shown(), " ") << "never drawn while hidden";
  Foster().setVisible(true);
  EXPECT_EQ(Shown(), "14/100 330");
}

}  // namespace
}  // namespace roletest
