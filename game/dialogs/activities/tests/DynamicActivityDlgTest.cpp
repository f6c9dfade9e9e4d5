// The dynamic activity dialog: built empty, shown with what the game state
// holds, its backdrop and top bar, its link buttons, and a layout without
// content window.
#include "game/dialogs/activities/ActivityContentLayer.h"
#include "game/dialogs/activities/CSmDynamicActivityDlg.h"
#include "game/dialogs/activities/CSmUIDynamicActivityLeftSub.h"
#include "game/dialogs/activities/TableViewActivityNameListLayer.h"
#include "game/dialogs/activities/tests/ActivitiesFixture.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/ui/NodeLookup.h"

namespace activitiestest {
namespace {

// The UI root's dialog, built by its step and shown: the backdrop behind it
// is the root's too.
class DynamicActivityDlgTest : public ActivitiesTest {
 protected:
  CSmDynamicActivityDlg* NewDialog() {
    CSmUIBase& ui = MakeRoot({shopstest::kDynamicActivityStep}, ERootPlace::kInScene);
    dialogkit::WatchShows(ui.m_UICommonBgFullNoneDlg,
                          [this](bool shown) { m_Log.push_back(shown ? "backdrop shown" : "backdrop hidden"); });
    CSmDynamicActivityDlg* dialog = &ui.m_DynamicActivityDlg;
    EXPECT_TRUE(dialog->IsBuild());
    dialog->setVisible(true);
    return dialog;
  }
  static int ShownRows(CSmDynamicActivityDlg* dialog) {
    int shown = 0;
    for (unsigned row = 0; row < 7; ++row) {
      gx::extension::GxTableViewCell* cell = dialog->GetNameList()->GetTableView()->cellAtIndex(row);
      if (cell == nullptr) return -1;
      shown += cell->getChildByTag(1003)->isVisible() ? 1 : 0;
    }
    return shown;
  }
};

TEST_F(DynamicActivityDlgTest, BeforeAnyDefinitionSevenEmptyRowsAndAnEmptyPanel) {
  CSmDynamicActivityDlg* dialog = NewDialog();
  dialog->setVisible(false);
  ClearLog();
  dialog->setVisible(true);
  // The large backdrop hides the bar as well.
  EXPECT_EQ(m_Log, (Log{"backdrop shown", "bar shown checked", "bar hidden", "bar hidden"}));
  EXPECT_EQ(ShownRows(dialog), 0);
  EXPECT_EQ(dialog->GetNameList()->GetSelectedActivityID(), TableViewActivityNameListLayer::kNoActivity);
  EXPECT_FALSE(dialog->GetContentLayer()->GetSection(0).isVisible());
  EXPECT_EQ(dialog->GetContentLayer()->getParent(), dialog->GetWindow("wnd_content"));
  EXPECT_FALSE(Shown(dialog->FindWnd("wnd_left")));
}

TEST_F(DynamicActivityDlgTest, OpeningShowsTheStoredActivitiesAndTheTitle) {
  CSmDynamicActivityDlg* dialog = NewDialog();
  dialog->setVisible(false);
  g_GameData.m_sDynamicActivityGroup[3] = Definition(3, "first", 1, {Sub(1, 0, 5, 0, 1)});
  g_GameData.m_sDynamicActivityGroup[9] = Definition(9, "second");
  dialog->setVisible(true);
  EXPECT_EQ(ShownRows(dialog), 2);
  EXPECT_EQ(dialog->GetContentLayer()->GetActivityID(), 3u);
  EXPECT_TRUE(dialog->GetContentLayer()->GetRewardRow(0).isVisible());
  CSmLabel* title = ::GetLabel(dialog->GetImage("pic_HD_Title_back"), "lbl_HD_Title");
  EXPECT_EQ(TextOf(title), "first");
  // The link button hides the dialog, then opens the offer: the main screen
  // asks for the first-recharge package (32005, kind 1).
  ClearLog();
  Sent();
  dialog->GetContentLayer()->GetLinkButton().OnLinkClicked();
  EXPECT_EQ(m_Log, (Log{"backdrop hidden", "bar shown checked", "bar shown checked", "waiting"}));
  EXPECT_FALSE(dialog->isVisible());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 32005);
  EXPECT_EQ(sent[0].m_Payload, std::vector<uint8_t>({1, 1}));
}

TEST_F(DynamicActivityDlgTest, TheContentFollowsTheStoredProgressAtOnce) {
  CSmDynamicActivityDlg* dialog = NewDialog();
  g_GameData.m_sDynamicActivityGroup[3] = Definition(3, "first", 0, {Sub(1, 0, 10, 0, 1)});
  SDynamicActivityData& progress = g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities[3];
  progress.m_ActivityID = 3;
  progress.m_Progress = 4;
  dialog->setVisible(true);
  CSmLabel* state = dialog->GetContentLayer()->GetRewardRow(0).GetLabel("lbl_CompleteState");
  ASSERT_EQ(TextOf(state), "进度：4/10");
  for (int count = 5; count <= 9; ++count) {
    progress.m_Progress = count;
    dialog->RefreshActivityContent();
    state = dialog->GetContentLayer()->GetRewardRow(0).GetLabel("lbl_CompleteState");
    EXPECT_EQ(TextOf(state), "进度：" + std::to_string(count) + "/10");
  }
}

// Every show and hide passes to the backdrop and the top bar, a repeated one
// too.
TEST_F(DynamicActivityDlgTest, EachShowAndHideReachesTheBackdropAndTheBar) {
  CSmDynamicActivityDlg* dialog = NewDialog();
  dialog->setVisible(false);
  ClearLog();
  dialog->setVisible(false);
  EXPECT_EQ(m_Log, (Log{"backdrop hidden", "bar shown checked", "bar shown checked"}));
  dialog->setVisible(true);
  ClearLog();
  dialog->setVisible(true);
  // The large backdrop hides the bar as well.
  EXPECT_EQ(m_Log, (Log{"backdrop shown", "bar shown checked", "bar hidden", "bar hidden"}));
}

TEST_F(DynamicActivityDlgTest, ALayoutWithoutContentWindowBuildsAndRefreshes) {
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_DynamicActivityDlg.layout",
                         {Plain("dynamic", 0, 0, 960, 640, {Button("close_bt2", 900, 10, 950, 50)})});
  g_GameData.m_sDynamicActivityGroup[3] = Definition(3, "first");
  CSmDynamicActivityDlg* dialog = NewDialog();
  dialog->setVisible(true);
  dialog->RefreshActivityContent();
  EXPECT_EQ(dialog->GetContentLayer(), nullptr);
  EXPECT_EQ(dialog->GetNameList()->GetSelectedActivityID(), 3u);
  dialog->OnCloseClicked();
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace activitiestest
