// The full-screen dialogs on the generated tree, under the UI root: those
// over the small background leave the top bar up, its toggle their Close;
// the others and the inspecting role window hide the bar's rows and toggle
// while they show. Closed, each brings the bar back as it was.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/dialogs/root/CSmUIBase.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"
#include "tools/sample/tests/SampleDialogFixture.h"

namespace {

using Names = std::vector<std::string>;
using FUI = std::function<void(CSmUIBase&)>;

// The names of the node's buttons that show, the node and every node
// between them shown.
void CollectShownButtons(gx::GxNode* node, Names& names) {
  if (node == nullptr || !node->isVisible()) return;
  if (dynamic_cast<gx::GxMenuItem*>(node) != nullptr) names.push_back(node->getName());
  gx::GxArray* children = node->getChildren();
  for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
    CollectShownButtons(dynamic_cast<gx::GxNode*>(children->objectAtIndex(i)), names);
  }
}

struct SFullScreenCase {
  const char* what;
  FUI open;
  FUI close;  // null: the top bar's toggle, as Close
  std::function<gx::GxNode&(CSmUIBase&)> dialog;
  bool barUp = false;  // the whole bar stays up over it
};

template <class Dialog>
std::function<gx::GxNode&(CSmUIBase&)> Of(Dialog CSmUIBase::*member) {
  return [member](CSmUIBase& ui) -> gx::GxNode& { return ui.*member; };
}

// A dialog that other code opens and closes through its visibility.
template <class Dialog>
SFullScreenCase Shown(const char* what, Dialog CSmUIBase::*member, bool barUp = false) {
  const auto dialog = Of(member);
  return {what, [dialog](CSmUIBase& ui) { dialog(ui).setVisible(true); },
          [dialog](CSmUIBase& ui) { dialog(ui).setVisible(false); }, dialog, barUp};
}

class SampleFullScreenDialogsTest : public SampleDialogFixture {
 protected:
  void SetUp() override {
    SampleDialogFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pUI = std::make_unique<CSmUIBase>();
    m_Stage.Scene()->addChild(m_pUI.get(), 1);
    for (int step = 0; step <= CSmUIBase::kLastStep + 1; ++step) m_pUI->BuildStep(step);
    // The main screen as the first map shows it: the bar with its menu arranged.
    m_pUI->m_UIBattle.setVisible(false);
    m_pUI->m_UIMainUp.setVisible(true);
    m_pUI->m_UIMainUp.ArrangeMenu();
  }
  void TearDown() override {
    if (m_pUI) {
      m_pUI->removeFromParentAndCleanup(true);
      m_Stage.Stage().frame();
      m_pUI.reset();
    }
    SampleDialogFixture::TearDown();
  }
  Names BarButtonsShown() {
    Names names;
    CollectShownButtons(&m_pUI->m_UIMainUp, names);
    return names;
  }

  std::unique_ptr<CSmUIBase> m_pUI;
};

TEST_F(SampleFullScreenDialogsTest, EachLeavesOrHidesTheTopBarWhileItShowsAndBringsItBackWhenClosed) {
  const FUI toggle = [](CSmUIBase& ui) { ui.m_UIMainUp.OnMainMenu(); };
  const SFullScreenCase cases[] = {
      // Over the small background, the bar up, most with the toggle as their Close.
      {"role page", [](CSmUIBase& ui) { ui.m_UIMainUp.OnPersonAttr(); }, nullptr, Of(&CSmUIBase::m_UIRoleWnd), true},
      {"bag page", [](CSmUIBase& ui) { ui.m_UIMainUp.OnBag(); }, nullptr, Of(&CSmUIBase::m_UIRoleWnd), true},
      {"inspected role", [](CSmUIBase& ui) { ui.m_UICheckRoleWnd.ShowRolePage(); },
       [](CSmUIBase& ui) { ui.m_UICheckRoleWnd.CloseDlg(); }, Of(&CSmUIBase::m_UICheckRoleWnd)},
      {"strengthening", [](CSmUIBase& ui) { ui.m_UIMainUp.OnQiangHua(); }, nullptr,
       Of(&CSmUIBase::m_UIEquipStrongDlg), true},
      {"skills", [](CSmUIBase& ui) { ui.m_UIMainUp.OnJingXueClicked(); }, nullptr, Of(&CSmUIBase::m_SkillLearnDlg), true},
      {"big heroes", [](CSmUIBase& ui) { ui.m_UIMainUp.OnDaXia(); }, nullptr, Of(&CSmUIBase::m_UIBigHeroDlg), true},
      {"line-up", [](CSmUIBase& ui) { ui.m_UILineup.setVisible(true); }, nullptr, Of(&CSmUIBase::m_UILineup), true},
      {"fate", [](CSmUIBase& ui) { ui.m_UIMingGeDlg.setVisible(true); }, nullptr, Of(&CSmUIBase::m_UIMingGeDlg), true},
      {"soul summoning", [](CSmUIBase& ui) { ui.m_UIMainUp.OpenMingGeZhaoHun(); }, nullptr,
       Of(&CSmUIBase::m_UIMingGeZhaoHun), true},
      {"soul devouring", [](CSmUIBase& ui) { ui.m_UIMingGeHeCheng.setVisible(true); },
       [](CSmUIBase& ui) { ui.m_UIMingGeHeCheng.CloseDlg(); }, Of(&CSmUIBase::m_UIMingGeHeCheng), true},
      {"chat", [](CSmUIBase& ui) { ui.m_UIMainUp.OnChat(); }, nullptr, Of(&CSmUIBase::m_ChatTotalDlg), true},
      {"world chat", [](CSmUIBase& ui) { ui.m_UIChatDlg.setVisible(true); },
       [](CSmUIBase& ui) { ui.m_UIChatDlg.OnClose(); }, Of(&CSmUIBase::m_UIChatDlg), true},
      Shown("activity detail", &CSmUIBase::m_UIActivityDetailDlg, true),
      // Under the bar, without a background, the bar up.
      {"notice",
       [](CSmUIBase& ui) {
         ui.m_UIGongGaoDlg.SetText("news");
         ui.m_UIMain.OnGongGaoClicked();
       },
       [](CSmUIBase& ui) { ui.m_UIGongGaoDlg.menuCallback(ui.m_UIGongGaoDlg.GetMenuItem("close_bt")); },
       Of(&CSmUIBase::m_UIGongGaoDlg), true},
      // Over the large or full backgrounds, each with its own close button.
      {"arena", [](CSmUIBase& ui) { ui.m_UIGymkhana.ShowDlg(true); },
       [](CSmUIBase& ui) { ui.m_UIGymkhana.ShowDlg(false); }, Of(&CSmUIBase::m_UIGymkhana)},
      Shown("mall", &CSmUIBase::m_UIMallDlg),
      {"settings", [](CSmUIBase& ui) { ui.m_UIMain.OnSystemClicked(); },
       [](CSmUIBase& ui) { ui.m_UISettings.setVisible(false); }, Of(&CSmUIBase::m_UISettings)},
      {"world map", [](CSmUIBase& ui) { ui.m_UIMainUp.OnMap(); },
       [](CSmUIBase& ui) { ui.m_UIMapDlg.setVisible(false); }, Of(&CSmUIBase::m_UIMapDlg)},
      {"mail", [](CSmUIBase& ui) { ui.m_MailDlg.ShowDlg(true); }, [](CSmUIBase& ui) { ui.m_MailDlg.ShowDlg(false); },
       Of(&CSmUIBase::m_MailDlg)},
      Shown("rewards centre", &CSmUIBase::m_UIJiangLi),
      Shown("VIP shop", &CSmUIBase::m_UIVipShop),
      Shown("VIP privileges", &CSmUIBase::m_UINewVipRightsShow),
      Shown("activities", &CSmUIBase::m_UIActivitySelWnd),
      Shown("stages", &CSmUIBase::m_UIMissionSelDlg),
      Shown("elite stages", &CSmUIBase::m_UIJingYingMissionSelDlg),
      Shown("activity stages", &CSmUIBase::m_UIActivityMissionDlg),
      Shown("team expedition", &CSmUIBase::m_UITeamEyptSel),
      Shown("team room", &CSmUIBase::m_UIEyptCreate),
      Shown("world boss", &CSmUIBase::m_UIBoss),
      {"ranking board", [](CSmUIBase& ui) { ui.m_UIMainUp.OpenCreditBoardDirect(); },
       [](CSmUIBase& ui) { ui.m_UICreditBaord.setVisible(false); }, Of(&CSmUIBase::m_UICreditBaord)},
      Shown("camp board", &CSmUIBase::m_UICreditBoardDlg),
      Shown("dead-war board", &CSmUIBase::m_UIDeadWar_BoardDlg),
      {"dead-war backdrop", [](CSmUIBase& ui) { ui.m_UIDeadWar_BgDlg.ShowDlg(true, false); },
       [](CSmUIBase& ui) { ui.m_UIDeadWar_BgDlg.ShowDlg(false, false); }, Of(&CSmUIBase::m_UIDeadWar_BgDlg)},
      Shown("NPC shop", &CSmUIBase::m_UINpcShop),
      {"day task", [](CSmUIBase& ui) { ui.m_UIDayTaskDlg.ShowDlg(true); },
       [](CSmUIBase& ui) { ui.m_UIDayTaskDlg.ShowDlg(false); }, Of(&CSmUIBase::m_UIDayTaskDlg)},
      Shown("dynamic activities", &CSmUIBase::m_DynamicActivityDlg),
      {"activity rewards", [](CSmUIBase& ui) { ui.m_ActivityRewardDlg.ShowDlg(true); },
       [](CSmUIBase& ui) { ui.m_ActivityRewardDlg.ShowDlg(false); }, Of(&CSmUIBase::m_ActivityRewardDlg)},
      {"help guide", [](CSmUIBase& ui) { ui.m_UIMain.OnGuideClicked(); },
       [](CSmUIBase& ui) { ui.m_UI360Helper.setVisible(false); }, Of(&CSmUIBase::m_UI360Helper)},
      Shown("recharge", &CSmUIBase::m_UIPayDlg),
      Shown("home", &CSmUIBase::m_UIHome),
  };
  const Names barShown = BarButtonsShown();
  ASSERT_NE(barShown, Names{});
  for (const SFullScreenCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.open(*m_pUI);
    gx::GxNode& dialog = c.dialog(*m_pUI);
    EXPECT_TRUE(dialog.isVisible());
    // The frame-rate button is not the bar's: it stays as it was.
    EXPECT_EQ(BarButtonsShown(), c.barUp ? barShown : Names{"bt_fps_info"});
    (c.close ? c.close : toggle)(*m_pUI);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(BarButtonsShown(), barShown);
  }
}

}  // namespace
