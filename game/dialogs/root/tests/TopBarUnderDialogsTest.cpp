// What the dialogs over the small common background leave of the top bar:
// the bar stays up under them (only the inspecting role window hides it),
// and the toggle in its Close look is how those without a close button of
// their own are left.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "gx/menus/GxMenuItem.h"

namespace {

// The bar as a dialog leaves it: hidden or up, and whether the toggle shows
// and acts as Close.
struct SBarState {
  bool hidden = false;
  bool toggleShown = false;
  // Kept apart from toggleShown because the look outlasts the toggle's visibility: the inspecting
  // role window hides the toggle while it is still in its Close look.
  bool close = false;
  bool operator==(const SBarState&) const = default;
};

// Lets a failed EXPECT_EQ print the state in words: {true, false, true} reads "hidden, toggle
// hidden, Close".
std::ostream& operator<<(std::ostream& out, const SBarState& state) {
  return out << (state.hidden ? "hidden" : "up") << (state.toggleShown ? ", toggle shown" : ", toggle hidden")
             << (state.close ? ", Close" : "");
}

class TopBarUnderDialogsTest : public testing::Test {
 protected:
  // The order matters: the imagesets are written before they are loaded, and the root exists
  // before the bar watch, which takes its UI. A failed ASSERT leaves SetUp at once, so the later
  // steps never run on a half-made stage.
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    dialogkit::WriteImageset(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    m_pRoot = std::make_unique<dialogkit::CBackdropRoot>(m_Stage);
    m_pBar = std::make_unique<dialogkit::CTopBarWatch>(m_Stage.Resources(), UI(), nullptr);
    ASSERT_TRUE(UI().m_UIMainUp.IsBuild());
    // Bar() dereferences this button without a check of its own, so a missing one has to stop the
    // test here.
    ASSERT_NE(UI().m_UIMainUp.GetMainMenuBtn(), nullptr);
  }
  void TearDown() override {
    // The watch was given the root's UI, so it goes before the root does.
    m_pBar.reset();
    m_pRoot.reset();
  }
  CSmUIBase& UI() { return m_pRoot->UI(); }
  SBarState Bar() {
    const CSmUIMainUp& bar = UI().m_UIMainUp;
    return {bar.IsBarHidden(), bar.GetMainMenuBtn()->isVisible(), bar.IsCloseShown()};
  }
  // The bar up with its menu toggle, as on the main screen.
  void ResetBar() {
    CSmUIMainUp& bar = UI().m_UIMainUp;
    // The toggle is pressed only in its Close look, where the press closes what is open and brings
    // the menu look back, as the end of the test shows.
    if (bar.IsCloseShown()) bar.OnMainMenu();
    bar.SetBarHidden(false, false);
  }

  dialogkit::CDialogStage m_Stage;
  std::unique_ptr<dialogkit::CBackdropRoot> m_pRoot;
  std::unique_ptr<dialogkit::CTopBarWatch> m_pBar;
};

TEST_F(TopBarUnderDialogsTest, TheBarStaysUpUnderTheSmallBackgroundsDialogsWithItsToggleAsTheirClose) {
  // Values follow the field order of SBarState: hidden, toggleShown, close.
  const SBarState upClose{false, true, true};
  const SBarState up{false, true, false};
  const struct {
    const char* name;
    std::function<void(CSmUIBase&)> open;
    std::function<void(CSmUIBase&)> close;
    SBarState opened;
    // The state after the dialog's own close, which is often still Close: that close takes down
    // the dialog but not the small background, so the toggle still has something to leave.
    SBarState closed;
  } cases[] = {
      {"own role window", [](CSmUIBase& ui) { ui.m_UIRoleWnd.setVisible(true); },
       [](CSmUIBase& ui) { ui.m_UIRoleWnd.CloseDlg(); }, upClose, upClose},
      {"inspecting role window",
       [](CSmUIBase& ui) {
         // The only case that expects a hidden bar. Its close must bring back both the bar and the
         // toggle, still in the Close look.
         ui.m_UICheckRoleWnd.SetCheckRoleInfo(1);
         ui.m_UICheckRoleWnd.setVisible(true);
       },
       [](CSmUIBase& ui) { ui.m_UICheckRoleWnd.CloseDlg(); }, {true, false, true}, upClose},
      {"strengthening", [](CSmUIBase& ui) { ui.m_UIMainUp.OnQiangHua(); },
       [](CSmUIBase& ui) { ui.m_UIEquipStrongDlg.ShowDlg(false); }, upClose, upClose},
      {"skills", [](CSmUIBase& ui) { ui.m_UIMainUp.OpenSkillLearn(0); },
       [](CSmUIBase& ui) { ui.m_SkillLearnDlg.OnClose(); }, upClose, upClose},
      {"line-up", [](CSmUIBase& ui) { ui.m_UILineup.setVisible(true); },
       [](CSmUIBase& ui) { ui.m_UILineup.setVisible(false); }, upClose, upClose},
      {"fate", [](CSmUIBase& ui) { ui.m_UIMingGeDlg.setVisible(true); },
       [](CSmUIBase& ui) { ui.m_UIMingGeDlg.CloseDlg(); }, upClose, upClose},
      {"soul summon", [](CSmUIBase& ui) { ui.m_UIMainUp.OpenMingGeZhaoHun(); },
       [](CSmUIBase& ui) { ui.m_UIMingGeZhaoHun.CloseDlg(); }, upClose, upClose},
      {"soul devour", [](CSmUIBase& ui) { ui.m_UIMingGeHeCheng.setVisible(true); },
       [](CSmUIBase& ui) { ui.m_UIMingGeHeCheng.CloseDlg(); }, up, up},
      {"big heroes", [](CSmUIBase& ui) { ui.m_UIMainUp.OnDaXia(); },
       [](CSmUIBase& ui) { ui.m_UIBigHeroDlg.ShowDlg(false); }, upClose, upClose},
      {"activity detail", [](CSmUIBase& ui) { ui.m_UIActivityDetailDlg.setVisible(true); },
       [](CSmUIBase& ui) { ui.m_UIActivityDetailDlg.CloseDlg(); }, up, up},
      {"chat dialog", [](CSmUIBase& ui) { ui.m_UIChatDlg.setVisible(true); },
       [](CSmUIBase& ui) { ui.m_UIChatDlg.OnClose(); }, upClose, upClose},
      {"chat window", [](CSmUIBase& ui) { ui.m_ChatTotalDlg.ShowDlg(true); },
       [](CSmUIBase& ui) { ui.m_ChatTotalDlg.ShowDlg(false); }, upClose, upClose},
      {"notice",
       [](CSmUIBase& ui) {
         ui.m_UIGongGaoDlg.SetText("news");
         ui.m_UIGongGaoDlg.ShowDlg(true);
       },
       [](CSmUIBase& ui) { ui.m_UIGongGaoDlg.ShowDlg(false); }, up, up},
  };
  // All cases run on one root, so the bar is reset before each. Without that, the Close look left
  // by "soul summon" would carry into "soul devour", which expects the plain menu toggle.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetBar();
    c.open(UI());
    EXPECT_EQ(Bar(), c.opened);
    c.close(UI());
    EXPECT_EQ(Bar(), c.closed);
  }
  // Each of them is left by the toggle: everything closes, and the small
  // background with it.
  ResetBar();
  // The skill dialog stands in for the others here: its own close leaves the backdrop "small", and
  // only the toggle's press then takes it to "hidden" and the bar back to its menu look.
  UI().m_UIMainUp.OpenSkillLearn(0);
  UI().m_SkillLearnDlg.OnClose();
  EXPECT_EQ(dialogkit::Backdrop(UI()), "small") << "the skill dialog's own close leaves the background";
  UI().m_UIMainUp.OnMainMenu();
  EXPECT_EQ(dialogkit::Backdrop(UI()), "hidden");
  EXPECT_EQ(Bar(), up);
}

}  // namespace
