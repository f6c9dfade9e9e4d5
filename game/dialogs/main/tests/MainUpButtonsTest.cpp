// The top bar's buttons and openers: what each closes and opens, the
// requests it sends, byte for byte, and when the toggle becomes Close.

#include <string>
#include <vector>

#include "game/dialogs/activities/tests/RewardLayouts.h"
#include "game/dialogs/heroes/tests/BigHeroLayouts.h"
#include "game/dialogs/heroes/tests/SkillDlgLayouts.h"
#include "game/dialogs/main/tests/MainUpFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/RootHeroDialogs.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"

namespace {

using namespace maintest;
using roletest::Log;

const std::string kCloseLook = "set:NewCommon_06 image:bt_MainUp_Close_Normal";

struct SButtonCase {
  const char* button;
  Log log;
  std::vector<dialogkit::SSentMsg> sent;
  bool closeLook;  // the toggle became the Close button
};

class MainUpButtonsTest : public MainUpTest {
 protected:
  void SetUp() override {
    MainUpTest::SetUp();
    // Every menu button shown, the player above the arena's level.
    OpenOnly({0, 4, 7, 19, 20});
    gFormulaPara_Orlyx.m_MenuOpenLevels[CSmUIMainUp::kGymkhanaLevelEntry] = 5;
    m_pBar->ArrangeMenu();
    // The big-hero dialog built, so that its pages turn.
    const TempFolder& folder = m_Stage.Resources();
    dialogkit::WriteLayout(folder, "ui_DaXiaA1_1.layout", bigherotest::FrameLayout());
    dialogkit::WriteLayout(folder, "ui_DaXiaA1.layout", bigherotest::HeroPageLayout());
    dialogkit::WriteLayout(folder, "ui_DaXiaB1.layout", bigherotest::ChapterPageLayout());
    m_pUI = &**m_pUIRoot;
    m_pUI->BuildStep(73);
    dialogkit::BuildBackdropAndTip(folder, *m_pUI);
    ASSERT_TRUE(m_pUI->m_UIBigHeroDlg.IsBuild());
    // The root's bar, whose toggle the dialogs make their Close, is tapped
    // back to a plain toggle between the cases (closing the feature dialogs).
    m_Log.clear();
  }
  // Runs one case from a fresh toggle (the bar's and the root's), with the
  // root's hero dialogs and background hidden unless the case keeps them
  // up; the log is the entries called, then "close button" when a dialog
  // made the root's toggle its Close, then the background and the root's
  // hero dialogs as they show (the dialogs' own calls to the bar are
  // theirs). The requests sent so far grow by the case's.
  void Check(const SButtonCase& c, const std::function<void()>& press) {
    m_pBar->OnMainMenu();  // back to a plain toggle
    m_pBar->SetMenuOpen(true);
    if (m_pUI->m_UIMainUp.IsCloseShown()) m_pUI->m_UIMainUp.OnMainMenu();
    if (!m_bKeepUp) {
      dialogkit::HideHeroDialogs(*m_pUI);
      m_pUI->m_UICommonBgDlg.setVisible(false);
    }
    m_Log.clear();
    press();
    Log log;
    for (const std::string& line : m_Log) {
      if (line.rfind("bar ", 0) != 0) log.push_back(line);
    }
    if (m_pUI->m_UIMainUp.IsCloseShown()) log.push_back("close button");
    if (dialogkit::Backdrop(*m_pUI) != "hidden") log.push_back("background");
    for (const std::string& line : dialogkit::ShownHeroDialogs(*m_pUI)) log.push_back(line);
    EXPECT_EQ(log, c.log) << c.button;
    EXPECT_EQ(ToggleLook() == kCloseLook, c.closeLook) << c.button;
    m_Sent.insert(m_Sent.end(), c.sent.begin(), c.sent.end());
    const std::vector<dialogkit::SSentMsg> sent = m_Recorder.WaitSent(m_Sent.size());
    ASSERT_EQ(sent.size(), m_Sent.size()) << c.button;
    for (size_t i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(sent[i].m_nId, m_Sent[i].m_nId) << c.button;
      EXPECT_EQ(sent[i].m_Payload, m_Sent[i].m_Payload) << c.button;
    }
  }

  // The root's skill dialog from its three layouts.
  void BuildSkillDialog() {
    const TempFolder& folder = m_Stage.Resources();
    dialogkit::WriteLayout(folder, "ui_skill_dlg.layout", skilldlgtest::FrameLayout());
    dialogkit::WriteLayout(folder, "ui_skill_child1_dlg.layout", skilldlgtest::ActivePageLayout());
    dialogkit::WriteLayout(folder, "ui_skill_child2_dlg.layout", skilldlgtest::PassivePageLayout());
    m_pUI->BuildStep(63);
  }

  dialogkit::CSendRecorder m_Recorder{m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame};
  std::vector<dialogkit::SSentMsg> m_Sent;
  CSmUIBase* m_pUI = nullptr;
  bool m_bKeepUp = false;
};

// The arena's two requests: the ranking query (board 0, kind 2) to the
// centre server and the board prize (1, 1, 0) to the game server, each byte
// after its one-byte kind mark.
const std::vector<dialogkit::SSentMsg> kArenaRequests = {{40201, {1, 0, 1, 2}}, {30227, {1, 1, 1, 1, 1, 0}}};

TEST_F(MainUpButtonsTest, EachButtonClosesAllAndOpensItsDialog) {
  ASSERT_TRUE(m_Recorder.IsConnected());
  const SButtonCase cases[] = {
      // The UI root's chat window over the small background.
      {"bt_chat", {"close all", "chat", "close button", "background"}, {}, false},
      // The ranking board, the arena and the dead war: below, with the UI root.
      {"bt_buzhen", {"close all", "background"}, {}, false},
      {"bt_qianghua", {"close all", "background", "strengthening on tab 0"}, {}, true},
      {"bt_HunPo", {"close all", "close button", "background", "soul summoning"}, {}, false},
      {"bt_JuHun", {"close all", "close button", "background", "soul summoning"}, {}, false},
      {"bt_Mail", {"close all", "new welfare"}, {}, false},
      {"bt_map", {"close all", "map"}, {}, false},
      {"bt_sys", {"message 确实要退出游戏？"}, {}, false},
      {"bt_Foster", {"close all", "background", "skills on page 0"}, {}, true},
      {"bt_JingXue", {"close all", "background", "skills on page 0"}, {}, true},
      {"bt_JingJi", {"close all", "waiting shown"}, kArenaRequests, false},
      // The dead war's opening request is its id alone.
      {"bt_SanJie", {"close all", "waiting shown"}, {{30221, {}}}, false},
      {"bt_daxia", {"close all", "background", "big heroes on page 0"}, {}, true},
      {"bt_fps_info", {}, {}, false},
  };
  for (const SButtonCase& c : cases) {
    ASSERT_NE(ButtonNamed(c.button), nullptr) << c.button;
    Check(c, [&] { Press(m_pBar, ButtonNamed(c.button)); });
  }
  EXPECT_EQ(g_GameData.m_byDlgOrigin, 2) << "the arena button marks where the arena came from";
  EXPECT_TRUE(gx::GxDirector::sharedDirector()->isDisplayStats());
}

// 福利 opens the login days as the sign-in button does: its list drawn from
// the table the game state holds, not left empty.
TEST_F(MainUpButtonsTest, TheWelfareButtonOpensTheLoginDaysFilled) {
  activitiestest::WriteRewardLayouts(m_Stage.Resources());
  m_pUI->BuildStep(40);  // the welfare dialogs
  ASSERT_TRUE(m_pUI->m_UIFuLiNewDlg.IsBuild());
  SFuLiRewardInfoNew& days = g_GameData.m_sFuLiRewardInfoNewTotal.m_Groups[2];
  for (uint32_t key : {1u, 2u, 3u}) {
    days.m_Requirements[key] = key;
    days.m_Rewards[key];
  }
  Press(m_pBar, ButtonNamed("bt_Mail"));
  CSmUIXMLScrollBase* list = m_pUI->m_UIFuLiNewDlg.GetScrollWindow("ScrollItems");
  EXPECT_TRUE(m_pUI->m_UIFuLiNewDlg.isVisible());
  CSmUIXMLBase* third = dialogkit::CellWindow(list, 2);
  ASSERT_NE(third, nullptr);
  CSmLabel* day = third->GetLabel("lab_tianshu_1");
  ASSERT_NE(day, nullptr);
  EXPECT_STREQ(day->getString(), "第三天");
  g_GameData.m_sFuLiRewardInfoNewTotal = SFuliRewardInfoNewTotal();
}

TEST_F(MainUpButtonsTest, TheOpenersOfOtherDialogs) {
  ASSERT_TRUE(m_Recorder.IsConnected());
  const struct {
    SButtonCase expected;
    std::function<void(CSmUIMainUp&)> open;
  } cases[] = {
      {{"OpenEquipStrongDlg 3", {"close all", "background", "strengthening on tab 3"}, {}, true},
       [](CSmUIMainUp& bar) { bar.OpenEquipStrongDlg(3); }},
      {{"OpenSkillLearn 0", {"close all", "background", "skills on page 0"}, {}, true},
       [](CSmUIMainUp& bar) { bar.OpenSkillLearn(0); }},
      {{"OpenSkillLearn 1", {"close all", "background", "skills on page 1"}, {}, true},
       [](CSmUIMainUp& bar) { bar.OpenSkillLearn(1); }},
      // Shown again on the page it was left on.
      {{"ReopenSkillDlg", {"close all", "background", "skills on page 1"}, {}, true},
       [](CSmUIMainUp& bar) { bar.ReopenSkillDlg(); }},
      {{"OpenBigHeroTraining", {"close all", "background", "big heroes on page 1"}, {}, true},
       [](CSmUIMainUp& bar) { bar.OpenBigHeroTraining(); }},
      {{"OpenMingGeZhaoHun", {"close all", "close button", "background", "soul summoning"}, {}, false},
       [](CSmUIMainUp& bar) { bar.OpenMingGeZhaoHun(); }},
      {{"OpenCreditBoardDirect", {"close all", "background"}, {}, false}, [](CSmUIMainUp& bar) { bar.OpenCreditBoardDirect(); }},
      {{"OpenDeadWar", {"close all", "waiting shown"}, {{30221, {}}}, false},
       [](CSmUIMainUp& bar) { bar.OpenDeadWar(); }},
  };
  for (const auto& c : cases) Check(c.expected, [&] { c.open(*m_pBar); });
}

// The ranking board, the arena and the dead war's group selection are the
// UI root's: the board shows, the arena waits for its reply to open, the
// group selection will come over its backdrop.
TEST_F(MainUpButtonsTest, TheCompetitionButtonsReachTheRootsDialogs) {
  ASSERT_TRUE(m_Recorder.IsConnected());
  CSmUIBase& ui = *m_pUI;
  const struct {
    SButtonCase expected;
    std::function<void()> press;
    std::function<bool()> reached;
  } cases[] = {
      {{"bt_buzhen", {"close all", "background"}, {}, false}, [&] { Press(m_pBar, ButtonNamed("bt_buzhen")); },
       [&] { return ui.m_UICreditBaord.isVisible(); }},
      {{"OpenCreditBoardDirect", {"close all", "background"}, {}, false}, [&] { m_pBar->OpenCreditBoardDirect(); },
       [&] { return ui.m_UICreditBaord.isVisible(); }},
      {{"bt_JingJi", {"close all", "waiting shown"}, kArenaRequests, false},
       [&] { Press(m_pBar, ButtonNamed("bt_JingJi")); }, [&] { return ui.m_UIGymkhana.IsWaitServerRt(); }},
      {{"bt_SanJie", {"close all", "waiting shown"}, {{30221, {}}}, false},
       [&] { Press(m_pBar, ButtonNamed("bt_SanJie")); }, [&] { return ui.m_UIDeadWar_SelGroupDlg.IsNeedBg(); }},
      {{"OpenDeadWar", {"close all", "waiting shown"}, {{30221, {}}}, false}, [&] { m_pBar->OpenDeadWar(); },
       [&] { return ui.m_UIDeadWar_SelGroupDlg.IsNeedBg(); }},
  };
  for (const auto& c : cases) {
    ui.m_UICreditBaord.setVisible(false);
    ui.m_UIGymkhana.ShowDlg(false);
    ui.m_UIDeadWar_SelGroupDlg.setNeedBg(false);
    ASSERT_FALSE(c.reached()) << c.expected.button;
    Check(c.expected, c.press);
    EXPECT_TRUE(c.reached()) << c.expected.button;
  }
}

TEST_F(MainUpButtonsTest, TheSkillAndBigHeroButtonsDoNothingWhileTheirDialogIsUp) {
  // The skill dialog is up once built and shown.
  BuildSkillDialog();
  ASSERT_TRUE(m_pUI->m_SkillLearnDlg.IsBuild());
  dialogkit::HideHeroDialogs(*m_pUI);
  m_pUI->m_SkillLearnDlg.CSmUIXMLBase::setVisible(true);
  m_pUI->m_UIBigHeroDlg.CSmUIXMLBase::setVisible(true);
  m_bKeepUp = true;
  const Log up = {"skills on page 0", "big heroes on page 0"};
  for (const char* button : {"bt_Foster", "bt_JingXue", "bt_daxia"}) {
    Check({button, up, {}, false}, [&] { Press(m_pBar, ButtonNamed(button)); });
  }
  Check({"OpenSkillLearn 1", up, {}, false}, [&] { m_pBar->OpenSkillLearn(1); });
}

// The skill dialog's own close button, however it was opened, only hides
// the dialog: the small background and the toggle's Close stay, the bar up,
// and the toggle then closes everything and takes its Regain look.
TEST_F(MainUpButtonsTest, TheSkillDialogsOwnCloseLeavesTheBackgroundAndTheTogglesClose) {
  BuildSkillDialog();
  CSkillLearnDlg& skills = m_pUI->m_SkillLearnDlg;
  ASSERT_TRUE(skills.IsBuild());
  CSmUIMainUp& bar = m_pUI->m_UIMainUp;
  const std::function<void()> openers[] = {[&] { bar.OpenSkillLearn(0); }, [&] { m_pUI->OpenHelperTarget(23); }};
  for (const auto& open : openers) {
    open();
    ASSERT_TRUE(skills.IsShown());
    ASSERT_TRUE(bar.IsCloseShown());
    ASSERT_NE(dialogkit::Backdrop(*m_pUI), "hidden");
    Press(&skills, skills.GetMenuItem("bt_close"));
    EXPECT_FALSE(skills.isVisible());
    EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "small");
    EXPECT_TRUE(bar.IsCloseShown());
    EXPECT_FALSE(bar.IsBarHidden());
    ASSERT_NE(bar.GetMainMenuBtn(), nullptr);
    EXPECT_TRUE(bar.GetMainMenuBtn()->isVisible());
    bar.OnMainMenu();
    EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "hidden");
    EXPECT_FALSE(bar.IsCloseShown());
  }
}

// Without the UI root there are no feature dialogs to close or open: the
// buttons do nothing, and nothing fails.
TEST_F(MainUpButtonsTest, WithoutTheUIRootTheButtonsDoNothing) {
  m_pUI = nullptr;
  m_pRootBarWatch.reset();
  m_pBoxWatch.reset();
  m_pUIRoot.reset();
  ASSERT_EQ(GetUI(), nullptr);
  for (const char* button : {"bt_chat", "bt_buzhen", "bt_qianghua", "bt_Mail", "bt_map", "bt_daxia", "bt_Foster"}) {
    m_Log.clear();
    Press(m_pBar, ButtonNamed(button));
    EXPECT_TRUE(m_Log.empty()) << button;
    EXPECT_TRUE(m_pBar->isVisible()) << button;
  }
}

}  // namespace
